// The launcher's localisable texts. Each is looked up in the text catalogue at
// the moment of use, so a translation is a catalogue file and touches no code.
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

// The text, read from the current catalogue now. Throws TextCatalogError when
// the catalogue is missing, malformed or lacks the name.
std::string LoadResString(ResourceString id);

// Fills each "%s" of `pattern` with the next argument, inserted literally, so a
// "%" inside a text stays a "%". "%%" is a per-cent sign.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

// The catalogue that LoadResString reads: a resource name such as
// "texts/fr.catalog". Returns the previous one. The build chooses the default.
std::string UseCatalog(std::string resourceName);

}  // namespace texts
