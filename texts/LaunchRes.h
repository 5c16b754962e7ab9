// The names of the launcher's localisable texts (read through LaunchTexts)
// and the composition of texts with the product name.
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

// Fills each "%s" of `pattern` with the next argument, inserted literally, so a
// "%" inside a text stays a "%". "%%" is a per-cent sign.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace texts
