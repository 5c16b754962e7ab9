#include "os/win32/SystemMessage.h"

#include "encoding/WideText.h"
#include "os/win32/WindowsApi.h"

namespace os::win32 {

std::string SystemMessage(unsigned long code, std::wstring_view subject) {
  wchar_t* buffer = nullptr;
  // Language 0: the user's language, else the system's, else English. The
  // inserts are left as written ("%1"): the caller's text takes their place,
  // as no argument list could match every message.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
      code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || !buffer) return {};
  std::wstring message(buffer, length);
  LocalFree(buffer);
  // The error box ends the sentence itself.
  while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' ||
                              message.back() == L'.'))
    message.pop_back();
  for (std::size_t at = message.find(L"%1"); at != std::wstring::npos;
       at = message.find(L"%1", at + subject.size()))
    message.replace(at, 2, subject);
  return encoding::Utf8FromWide(message);
}

}  // namespace os::win32
