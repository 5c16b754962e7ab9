// Whether the desktop's opener will find a program for a type of document.
#pragma once

#include <string>
#include <string_view>

#include "os/posix/DesktopFileIndex.h"
#include "os/posix/XdgDirectories.h"

namespace os {

// The MIME type of a document by its file-name extension, letter case
// ignored ("Register.HTM" is text/html); empty for an extension not known here.
std::string MimeTypeOfDocument(std::string_view path);

// True when the desktop opener, asked to open a document of `mimeType`, will
// start an application for it: the default that it takes from the XDG lists
// and desktop files is there and its program is found on `searchPath`.
// Every file is read without blocking and within bounds, so a hostile or
// broken desktop configuration makes the answer no, never a hang.
// `index` keeps what the walk of the desktop-file folders found for the
// lookups after this one: the folders are walked again only once they change.
bool HasAssociatedApplication(std::string_view mimeType, const XdgDirectories& directories,
                              std::string_view searchPath, DesktopFileIndex& index);
// The same with a walk of its own.
bool HasAssociatedApplication(std::string_view mimeType, const XdgDirectories& directories,
                              std::string_view searchPath);

}  // namespace os
