// Outside Windows, paths are not split by an ANSI code page's rules.
#include "os/WindowsPaths.h"

namespace os {

AnsiCodePage AnsiCodePage::System() {
  return SingleByte();
}

}  // namespace os
