#include "launcher/StartupError.h"

#include <cstdio>
#include <string>

#include "launcher/FailureText.h"

namespace launcher {

int ReportStartupError(const std::exception& error, ui::Backend* backend, const texts::LaunchTexts& texts) {
  std::string message = FailureMessage(error, texts);
  std::fprintf(stderr, "Install: %s\n", message.c_str());
  std::fflush(stderr);
  if (backend != nullptr) {
    // The standard report's full stop: after anything above ".", as in every error box.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    backend->ShowErrorBox(nullptr, texts.LoadResString(texts::SApplicationError), message);
  }
  return 1;
}

}  // namespace launcher
