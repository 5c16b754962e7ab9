// Icon files: palette and true-colour images with their transparency masks,
// and malformed files that must be refused with a reason, never read out of bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/drawing/PixelProbe.h"
#include "ui/Canvas.h"
#include "ui/pictures/Icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds icon files byte by byte in memory and hands them to ui::TIcon::FromBytes, then checks the
// decoded pixels, the drawn result or the reported reason. Put16 and Put32 append little-endian
// fields, BitmapImage lays out one image from them, and IconFile sets the directory in front of
// the finished images. The malformed cases change bytes of such a file at fixed offsets, so a
// change to the layout written by the builders must be carried over to those offsets.
void Put16(Bytes& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// One BMP-in-ICO image of `width` x `height` pixels. `index(x, y)` gives the
// palette index (palette of `bits` <= 8) or, for 24 bits, the 0xRRGGBB colour;
// `transparent(x, y)` sets the mask bit. Rows are written bottom-up.
template <class Pixel, class Transparent>
Bytes BitmapImage(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                  Pixel pixel, Transparent transparent) {
  Bytes b;
  Put32(b, 40);
  Put32(b, width);
  // An icon's header counts the colour rows and the mask rows together, so a 3-pixel-high image
  // stores 6.
  Put32(b, height * 2);
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, 0);  // BI_RGB
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(palette.size()));
  Put32(b, 0);
  for (std::uint32_t rgb : palette) Put32(b, rgb);  // 0x00RRGGBB is blue, green, red, 0 in the file
  // Rows are padded to whole 4-byte units. Five pixels of 4 bits take 20 bits, (20 + 31) / 32
  // gives one unit, so the stride is 4 although only 3 bytes hold pixels.
  const int colorStride = (width * bits + 31) / 32 * 4;
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(colorStride, 0);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = pixel(x, y);
      if (bits <= 8) {
        const int bit = x * bits;
        // The leftmost pixel takes the highest bits. At 4 bits, x = 0 is shifted by 4 and x = 1 by
        // 0, sharing one byte; at 8 bits the shift is 0. The index must fit in `bits`, or it would
        // spill into its neighbour.
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
      } else {
        row[x * 3] = v & 0xFF;
        row[x * 3 + 1] = (v >> 8) & 0xFF;
        row[x * 3 + 2] = (v >> 16) & 0xFF;
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  // The mask has one bit per pixel whatever the colour depth, padded like the colour rows: widths
  // 5 and 32 both give 4 bytes.
  const int maskStride = (width + 31) / 32 * 4;
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(maskStride, 0);
    for (int x = 0; x < width; ++x)
      if (transparent(x, y)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

Bytes IconFile(const std::vector<Bytes>& images) {
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(images.size()));
  // Image data starts after the 6-byte header and one 16-byte entry per image, so with two images
  // the first lies at 38. The running offset is right only because the data is appended below in
  // the same order as the entries.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const Bytes& image : images) {
    b.insert(b.end(), {0, 0, 0, 0});  // the directory's own size and colour fields are not used
    Put16(b, 1);
    Put16(b, 0);
    Put32(b, static_cast<std::uint32_t>(image.size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(image.size());
  }
  for (const Bytes& image : images) b.insert(b.end(), image.begin(), image.end());
  return b;
}

// 4 bits: a 5 x 3 image (odd width, so rows are padded) with a 16-colour
// palette, its top-right pixel transparent.
Bytes SixteenColours() {
  std::vector<std::uint32_t> palette(16, 0);
  palette[1] = 0xFF0000;
  palette[2] = 0x00FF00;
  palette[15] = 0x123456;
  return BitmapImage(
      5, 3, 4, palette, [](int x, int y) { return y == 0   ? 1u
                                                  : y == 1 ? 2u
                                                  : x == 4 ? 15u
                                                           : 0u; },
      [](int x, int y) { return x == 4 && y == 0; });
}

// 8 bits: a 32 x 32 image whose palette index is x + y, transparent on the diagonal.
Bytes TwoHundredFiftySixColours() {
  std::vector<std::uint32_t> palette(256);
  // Red rises and blue falls with the index, so each colour gives its index away: 7 becomes
  // 0x0700F8. The image uses indices 0 to 62.
  for (std::uint32_t i = 0; i < 256; ++i) palette[i] = i << 16 | (255 - i);
  return BitmapImage(
      32, 32, 8, palette, [](int x, int y) { return std::uint32_t(x + y); },
      [](int x, int y) { return x == y; });
}

TEST(Icon, ReadsPaletteImagesWithTheirMasks) {
  std::string error;
  const auto icon =
      ui::TIcon::FromBytes(IconFile({SixteenColours(), TwoHundredFiftySixColours()}), &error);
  ASSERT_NE(icon, nullptr) << error;
  ASSERT_EQ(icon->Images().size(), 2u);
  EXPECT_TRUE(icon->Skipped().empty());

  const ui::TIcon::Image& small = icon->Images()[0];
  EXPECT_EQ(small.width, 5);
  EXPECT_EQ(small.height, 3);
  EXPECT_EQ(small.bitsPerPixel, 4);
  // Rows are expected top-down although the file stores them bottom-up. The masked pixel is wholly
  // zero, not red with zero alpha, while the other pixels get alpha 0xFF.
  EXPECT_EQ(small.argb, (std::vector<std::uint32_t>{
                            0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0x00000000,  //
                            0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00,  //
                            0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF123456}));

  const ui::TIcon::Image& large = icon->Images()[1];
  EXPECT_EQ(large.bitsPerPixel, 8);
  EXPECT_EQ(large.argb[0 * 32 + 0], 0x00000000u);    // diagonal: transparent
  EXPECT_EQ(large.argb[2 * 32 + 5], 0xFF0700F8u);    // index 7
  EXPECT_EQ(large.argb[31 * 32 + 30], 0xFF3D00C2u);  // index 61, bottom row
  EXPECT_EQ(icon->Width(), 32);
  EXPECT_EQ(icon->Height(), 32);
}

TEST(Icon, DrawsItsLargestImageBlendedOverTheCanvas) {
  const auto icon = ui::TIcon::FromBytes(IconFile({SixteenColours(), TwoHundredFiftySixColours()}));
  ASSERT_NE(icon, nullptr);
  auto surface = drawing_test::MakeSurface(40, 40, ui::clWhite);
  ui::TCanvas canvas;
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 40, 40});
  canvas.Draw(4, 4, *icon);
  EXPECT_EQ(drawing_test::PixelAt(surface.get(), 4, 4), ui::clWhite);  // transparent diagonal
  // TColor keeps red in the lowest byte, so palette colour 0x0700F8 reads back as 0xF80007.
  EXPECT_EQ(drawing_test::PixelAt(surface.get(), 4 + 5, 4 + 2), ui::TColor(0xF80007));  // index 7
  // The 32-pixel image placed at 4 covers 4 to 35, so 36 is the first pixel beyond it.
  EXPECT_EQ(drawing_test::PixelAt(surface.get(), 36, 36), ui::clWhite);
}

TEST(Icon, MalformedFilesAreRefusedWithAReason) {
  const Bytes valid = IconFile({SixteenColours()});
  auto patched = [&](std::size_t at, std::uint8_t value) {
    Bytes b = valid;
    b[at] = value;
    return b;
  };
  // Header fields are addressed from here: width at +4, height at +8, bits at +14, compression at
  // +16 and palette count at +32. The image takes 128 bytes: 40 of header, 64 of palette, 12 of
  // colour rows and 12 of mask.
  constexpr std::size_t image = 6 + 16;  // where the only image starts
  Bytes png = IconFile({Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}});
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
  };
  auto shortened = [&](std::uint8_t by) {
    Bytes b = valid;
    // Only the low byte of the size is changed, which works without a borrow because it is 128.
    // Taking 4 leaves 8 of the 12 mask bytes; taking 16 leaves no mask and 8 of the 12 colour
    // bytes.
    b[6 + 8] = static_cast<std::uint8_t>(b[6 + 8] - by);  // the entry's data size
    return b;
  };
  // Each patch breaks one field and leaves the rest valid, so the reason points to the intended
  // check. For instance, 0x10 in the second byte of the data offset turns 22 into 4118 in a
  // 150-byte file, and 0x80 in the top byte of the height sets its sign bit.
  const std::vector<Case> cases = {
      {"empty", {}, "not an icon file"},
      {"a cursor file", patched(2, 2), "not an icon file"},
      {"no images", Bytes{0, 0, 1, 0, 0, 0}, "holds no image"},
      {"directory cut short", Bytes(valid.begin(), valid.begin() + 12), "directory is cut short"},
      {"data beyond the file", patched(6 + 13, 0x10), "outside the file"},
      {"PNG-compressed", png, "PNG-compressed"},
      {"16 bits per pixel", patched(image + 14, 16), "16 bits per pixel"},
      {"compressed bitmap", patched(image + 16, 1), "compressed bitmaps"},
      {"width 0", patched(image + 4, 0), "not an icon size"},
      {"negative height", patched(image + 11, 0x80), "not an icon size"},
      {"palette of 17 for 4 bits", patched(image + 32, 17), "palette is too large"},
      {"header size too big", patched(image + 1, 0x10), "header size is wrong"},
      {"file cut short", Bytes(valid.begin(), valid.end() - 16), "outside the file"},
      {"mask cut short", shortened(4), "transparency mask is cut short"},
      {"colour bits cut short", shortened(16), "colour bits are cut short"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ui::TIcon::FromBytes(c.bytes, &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.name << ": " << error;
  }
}

TEST(Icon, UnreadableImagesAreSkippedTheOthersKept) {
  const Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0};
  const auto icon = ui::TIcon::FromBytes(IconFile({png, SixteenColours()}));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Images().size(), 1u);
  ASSERT_EQ(icon->Skipped().size(), 1u);
  // The message numbers images from 1 by their place in the directory.
  EXPECT_EQ(icon->Skipped()[0], "image 1: PNG-compressed images are not supported");
}

// Every prefix of a valid file, and every single-byte change in its headers, is
// read without touching memory outside the data (ASan watches).
TEST(Icon, NoCutOrChangedByteReadsOutOfBounds) {
  const Bytes valid = IconFile({SixteenColours(), TwoHundredFiftySixColours()});
  // The upper bound is inclusive, so the complete file is tried too. A prefix may be refused or
  // read, but an icon that is returned must hold an image.
  for (std::size_t length = 0; length <= valid.size(); ++length) {
    const Bytes prefix(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
    const auto icon = ui::TIcon::FromBytes(prefix);
    if (icon) {
      EXPECT_FALSE(icon->Images().empty());
    }
  }
  // This range spans the file header, both directory entries and the first image's bitmap header.
  // The results are ignored, since a change may leave the file readable.
  for (std::size_t at = 0; at < 6 + 2 * 16 + 40; ++at) {
    for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      Bytes changed = valid;
      changed[at] = value;
      ui::TIcon::FromBytes(changed);
    }
  }
}

}  // namespace
