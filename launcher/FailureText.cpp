#include "launcher/FailureText.h"

#include "os/Result.h"
#include "texts/LaunchRes.h"
#include "ui/display/DisplayUnavailable.h"

namespace launcher {

std::string SystemFailureText(const os::SystemError& error, const texts::LaunchTexts& texts) {
  const std::string code = std::to_string(error.code);
  switch (error.cause) {
    case os::FailureCause::OwnLocationUnknown:
      return texts::Format(texts.LoadResString(texts::SOwnLocationUnknown), {code});
    case os::FailureCause::OwnProgramReplaced:
      return texts::Format(texts.LoadResString(texts::SOwnProgramReplaced), {error.detail});
    case os::FailureCause::MountTableUnreadable:
      return texts::Format(texts.LoadResString(texts::SMountTableUnreadable), {error.detail});
    default:
      return texts::Format(texts.LoadResString(texts::SSystemErrorCode), {code});
  }
}

std::string FailureMessage(const std::exception& error, const texts::LaunchTexts& texts) {
  if (const auto* failure = dynamic_cast<const os::SystemFailure*>(&error))
    return SystemFailureText(failure->Error(), texts);
  if (const auto* display = dynamic_cast<const ui::DisplayUnavailable*>(&error))
    return texts::Format(texts.LoadResString(texts::SNoDisplay), {display->Name()});
  return error.what();
}

}  // namespace launcher
