// The lead bytes of the running Windows' ANSI code page, asked of the system
// afresh at each call, as the own path is.
#include <windows.h>

#include "os/WindowsPaths.h"

namespace os {

AnsiCodePage AnsiCodePage::System() {
  std::array<bool, 256> leadBytes{};
  for (int byte = 0; byte < 256; ++byte) leadBytes[byte] = IsDBCSLeadByte(static_cast<BYTE>(byte));
  return WithLeadBytes(leadBytes);
}

}  // namespace os
