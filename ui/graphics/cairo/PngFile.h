// Writing a surface as a PNG file, for tests and tools that save what was drawn.
#pragma once

#include <string>

namespace ui::graphics {

class Surface;

// False, and nothing written, on failure.
bool SavePng(const Surface& surface, const std::string& path);

}  // namespace ui::graphics
