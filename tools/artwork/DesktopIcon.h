// The icon as desktops other than Windows take it: PNG files for file managers
// and the disc's volume, and the window system's own icon property data.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>
#include <vector>

namespace artwork {

// The PNG bytes of an ARGB32 picture; throws std::runtime_error when cairo
// cannot encode it.
std::vector<std::uint8_t> EncodePng(cairo_surface_t* picture);

// Icon images in the layout of X11's _NET_WM_ICON property, each image its
// width, its height and its pixels row by row from the top as 0xAARRGGBB
// (not premultiplied), every number a 32-bit little-endian word. The program
// sets the property from these bytes as they are.
std::vector<std::uint8_t> NetWmIconData(std::span<const int> sizes);

}  // namespace artwork
