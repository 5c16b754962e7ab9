#include "launcher/StartupError.h"

#include <cstdio>
#include <string>

namespace launcher {

int ReportStartupError(const std::exception& error, ui::Backend* backend, const texts::LaunchTexts& texts) {
  std::fprintf(stderr, "Install: %s\n", error.what());
  std::fflush(stderr);
  if (backend != nullptr) {
    std::string message = error.what();
    // The standard report's full stop: after anything above ".", as in every error box.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    backend->ShowErrorBox(nullptr, texts.LoadResString(texts::SApplicationError), message);
  }
  return 1;
}

}  // namespace launcher
