// The files in which the stub programs record how they were started, on any
// platform. A record is a text file of "key value" lines closed by a line
// "end"; each stub writes its own under a name ending in ".record".
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace stubs {

// One record's lines, in the order written, without the closing "end".
using RecordFields = std::vector<std::pair<std::string, std::string>>;

// The complete records in `folder` now. A record that cannot be opened yet or
// lacks its "end" is still being written and is left for the next look.
std::vector<RecordFields> ReadRecordFiles(const std::filesystem::path& folder);

// The complete records in `folder` once there are `count` of them, or those
// there are when `timeout` has passed: a generous bound for a loaded machine,
// not a measure.
std::vector<RecordFields> WaitForRecordFiles(const std::filesystem::path& folder, std::size_t count,
                                             std::chrono::milliseconds timeout);

}  // namespace stubs
