// Starting a program as a process of its own that nobody waits for.
#pragma once

#include <string>
#include <vector>

namespace os {

// Runs the program at `programPath` with `arguments` as its argument vector
// and this process's environment and current directory. The program gets only
// descriptors 0, 1 and 2, default signal dispositions, an empty signal mask
// and a session of its own, and it outlives this process. `environmentChanges`
// (NAME=value) replace or add to the inherited environment. Returns 0 once the
// program runs, or the error code of the fork or exec that failed.
int SpawnDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environmentChanges = {});

}  // namespace os
