// Encodes a picture as a baseline JFIF file: three-component YCbCr, no
// progressive scans, so that any JPEG decoder reads it in one pass.
#pragma once

#include <cairo.h>

#include <vector>

namespace artwork {

// Quality on libjpeg's 0-100 scale; 90 keeps gradients free of banding and
// edges free of visible ringing.
constexpr int kJpegQuality = 90;

// The JFIF bytes of an opaque ARGB32 picture; throws std::runtime_error with
// libjpeg's message when encoding fails.
std::vector<unsigned char> EncodeJpeg(cairo_surface_t* picture);

}  // namespace artwork
