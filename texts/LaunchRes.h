// The names of the launcher's localisable texts that code uses (read through
// LaunchTexts) and the composition of texts with the product name. The window
// descriptions name their own texts of the same catalogues.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace texts {

// Names a text of the catalogue.
struct ResourceString {
  std::string_view name;
};

inline constexpr ResourceString SLauncherCaption{"SLauncherCaption"};
inline constexpr ResourceString SBrowseHintStart{"SBrowseHintStart"};
inline constexpr ResourceString SBrowseHintEnd{"SBrowseHintEnd"};
inline constexpr ResourceString SRegisterHintStart{"SRegisterHintStart"};
inline constexpr ResourceString SRegisterHintEnd{"SRegisterHintEnd"};
inline constexpr ResourceString SStdCaption{"SStdCaption"};
inline constexpr ResourceString SProCaption{"SProCaption"};
inline constexpr ResourceString SEntCaption{"SEntCaption"};
inline constexpr ResourceString SIsxHintStart{"SIsxHintStart"};
// Sentences of the error box when an action cannot do what was asked.
inline constexpr ResourceString SNotExecutable{"SNotExecutable"};
inline constexpr ResourceString SMountWithoutExec{"SMountWithoutExec"};
inline constexpr ResourceString SNotAProgram{"SNotAProgram"};
inline constexpr ResourceString SNoFileManager{"SNoFileManager"};
inline constexpr ResourceString SNoDocumentProgram{"SNoDocumentProgram"};
inline constexpr ResourceString SWindowsProgramWithoutWine{"SWindowsProgramWithoutWine"};
inline constexpr ResourceString SWineCannotNameFolder{"SWineCannotNameFolder"};
// The error box's caption when start-up fails, and the input/output error's
// messages by code; SInOutErrorCode fills "%s" with any other code.
inline constexpr ResourceString SApplicationError{"SApplicationError"};
inline constexpr ResourceString SFileNotFound{"SFileNotFound"};
inline constexpr ResourceString SInvalidFileName{"SInvalidFileName"};
inline constexpr ResourceString STooManyOpenFiles{"STooManyOpenFiles"};
inline constexpr ResourceString SFileAccessDenied{"SFileAccessDenied"};
inline constexpr ResourceString SReadBeyondEnd{"SReadBeyondEnd"};
inline constexpr ResourceString SDiskFull{"SDiskFull"};
inline constexpr ResourceString SInvalidNumericInput{"SInvalidNumericInput"};
inline constexpr ResourceString SInOutErrorCode{"SInOutErrorCode"};
// When the launcher cannot start or cannot find itself: its own location
// ("%s": a code, a file), and the display ("%s": its name).
inline constexpr ResourceString SOwnLocationUnknown{"SOwnLocationUnknown"};
inline constexpr ResourceString SOwnProgramReplaced{"SOwnProgramReplaced"};
inline constexpr ResourceString SMountTableUnreadable{"SMountTableUnreadable"};
inline constexpr ResourceString SSystemErrorCode{"SSystemErrorCode"};
inline constexpr ResourceString SNoDisplay{"SNoDisplay"};
// What screen readers say a choice's one action does, and what it does.
inline constexpr ResourceString SChoiceAction{"SChoiceAction"};
inline constexpr ResourceString SChoiceActionDescription{"SChoiceActionDescription"};
// The command line's answers; "%s" is the program's name, edition or option.
inline constexpr ResourceString SHelpUsage{"SHelpUsage"};
inline constexpr ResourceString SHelpPurpose{"SHelpPurpose"};
inline constexpr ResourceString SHelpOptionHelp{"SHelpOptionHelp"};
inline constexpr ResourceString SHelpOptionVersion{"SHelpOptionVersion"};
inline constexpr ResourceString SVersionEdition{"SVersionEdition"};
inline constexpr ResourceString SUnknownOption{"SUnknownOption"};

// Every text that code names, so a test can hold each catalogue to them.
inline constexpr ResourceString kCodeTexts[] = {
    SLauncherCaption, SBrowseHintStart, SBrowseHintEnd, SRegisterHintStart, SRegisterHintEnd,
    SStdCaption, SProCaption, SEntCaption, SIsxHintStart, SNotExecutable, SMountWithoutExec,
    SNotAProgram, SNoFileManager, SNoDocumentProgram, SApplicationError, SFileNotFound,
    SInvalidFileName, STooManyOpenFiles, SFileAccessDenied, SReadBeyondEnd, SDiskFull,
    SInvalidNumericInput, SInOutErrorCode, SHelpUsage, SHelpPurpose, SHelpOptionHelp,
    SHelpOptionVersion, SVersionEdition, SUnknownOption, SWindowsProgramWithoutWine, SChoiceAction,
    SOwnLocationUnknown, SOwnProgramReplaced, SMountTableUnreadable, SSystemErrorCode, SNoDisplay,
    SChoiceActionDescription, SWineCannotNameFolder,
};

// Fills each "%s" of `pattern` with the next argument, inserted literally, so a
// "%" inside a text stays a "%". "%%" is a per-cent sign.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace texts
