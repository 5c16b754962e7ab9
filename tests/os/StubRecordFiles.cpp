/*
 * Turns a folder of text records, which other processes may still be adding to, into lists of key
 * and value pairs. Waiting is repeated reading: each pass lists the folder afresh and keeps
 * nothing from the pass before, so a record skipped as unfinished is simply parsed again from its
 * start.
 */
#include "tests/os/StubRecordFiles.h"

#include <fstream>
#include <optional>
#include <thread>

namespace stubs {

namespace fs = std::filesystem;

namespace {

std::optional<RecordFields> ReadRecordFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  RecordFields fields;
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode may leave a carriage return here, and "end\r" would not match the closing line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "end") return fields;
    // Only the first space splits, so "environment a b" gives the value "a b".
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
      fields.emplace_back(line, "");
    } else {
      fields.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<RecordFields> ReadRecordFiles(const fs::path& folder) {
  std::vector<RecordFields> records;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".record") continue;
    if (std::optional<RecordFields> record = ReadRecordFile(entry.path())) records.push_back(std::move(*record));
  }
  return records;
}

std::vector<RecordFields> WaitForRecordFiles(const fs::path& folder, std::size_t count,
                                             std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::vector<RecordFields> records = ReadRecordFiles(folder);
    // Tested after reading, so even a zero timeout gets one look; the result may exceed `count`.
    if (records.size() >= count || std::chrono::steady_clock::now() >= deadline) return records;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace stubs
