// Whether the desktop has a program for a type of document, by the XDG rules
// for MIME applications: the mimeapps.list files and the MimeType entries of
// the installed desktop files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

// The folders that the XDG rules search, most important first.
struct XdgDirectories {
  std::vector<std::string> config;    // XDG_CONFIG_HOME, then XDG_CONFIG_DIRS
  std::vector<std::string> data;      // XDG_DATA_HOME, then XDG_DATA_DIRS
  std::vector<std::string> desktops;  // XDG_CURRENT_DESKTOP, lower case

  // From the environment, with the XDG defaults for unset or empty variables.
  static XdgDirectories FromEnvironment();
};

// The MIME type of a document by its file-name extension, letter case
// ignored ("Register.HTM" is text/html); empty for an extension not known here.
std::string MimeTypeOfDocument(std::string_view path);

// True when an installed application is the default for `mimeType` or is
// associated with it and not removed again.
bool HasAssociatedApplication(std::string_view mimeType, const XdgDirectories& directories);

}  // namespace os
