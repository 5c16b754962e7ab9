/*
 * Rewrites paths of 258 characters or more (MAX_PATH, 260, less 2) into forms the system's calls
 * take; shorter ones come back unchanged. A long folder is turned into its short form where that
 * helps, a long program path into a bare name when its folder is the current directory.
 * StartableProgram reads that directory when called, so the folder must be entered before the
 * program is named.
 */
#include "os/win32/LongPaths.h"

#include <optional>
#include <utility>

#include "os/win32/WindowsApi.h"

namespace os::win32 {

namespace {

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kSharePrefix = L"\\\\?\\UNC\\";
// The current directory keeps room for its closing "\" and the terminating zero.
constexpr std::size_t kLongestFolder = MAX_PATH - 2;

bool HasPrefix(const std::wstring& path) {
  return path.starts_with(kPrefix) || path.starts_with(L"\\\\.\\");
}

// Which file `path` is: its volume and its index on it.
std::optional<std::pair<DWORD, ULONGLONG>> IdentityOf(const std::wstring& path) {
  // FILE_FLAG_BACKUP_SEMANTICS opens folders as well as files.
  HANDLE file =
      CreateFileW(WithLongPathPrefix(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!known) return std::nullopt;
  return std::pair{information.dwVolumeSerialNumber,
                   (ULONGLONG(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

std::wstring CurrentDirectory() {
  std::wstring folder(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    // On success the length leaves out the terminating zero; when the buffer is too small it is
    // the size needed with it: a folder of 300 characters gives 301, which fits next time.
    if (length < folder.size()) {
      folder.resize(length);
      return folder;
    }
    folder.resize(length);
  }
}

}  // namespace

bool IsLongPath(const std::wstring& path) {
  return path.size() >= kLongestFolder;
}

std::wstring WithLongPathPrefix(const std::wstring& path) {
  if (!IsLongPath(path) || HasPrefix(path)) return path;
  if (path.starts_with(L"\\\\")) return std::wstring(kSharePrefix) + path.substr(2);
  return std::wstring(kPrefix) + path;
}

std::wstring EnterableFolder(const std::wstring& path) {
  if (!IsLongPath(path)) return path;
  const std::wstring prefixed = WithLongPathPrefix(path);
  std::wstring shortForm(prefixed.size() + 1, L'\0');
  const DWORD length =
      GetShortPathNameW(prefixed.c_str(), shortForm.data(), static_cast<DWORD>(shortForm.size()));
  if (length == 0 || length >= shortForm.size()) return prefixed;
  shortForm.resize(length);
  // The share prefix begins with the plain one, so it is tested first; otherwise "UNC\" would stay
  // in front of the server's name.
  if (shortForm.starts_with(kSharePrefix)) {
    shortForm = L"\\\\" + shortForm.substr(kSharePrefix.size());
  } else if (shortForm.starts_with(kPrefix)) {
    shortForm.erase(0, kPrefix.size());
  }
  return IsLongPath(shortForm) ? prefixed : shortForm;
}

std::wstring StartableProgram(const std::wstring& path) {
  if (!IsLongPath(path)) return path;
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator != std::wstring::npos) {
    const auto folder = IdentityOf(path.substr(0, separator));
    // Compared by identity, as the current directory may be spelled in its short form. The first
    // test matters: two failed lookups would compare equal.
    if (folder && folder == IdentityOf(CurrentDirectory())) return path.substr(separator + 1);
  }
  return WithLongPathPrefix(path);
}

}  // namespace os::win32
