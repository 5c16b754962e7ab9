// The generated artwork, read back as the program's decoder and the window
// system will read it: baseline colour JFIF pictures of the right sizes, dark
// wherever the windows put text, and an icon with its four images.
#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/jpeg/JpegErrorTrap.h"

namespace {

const std::string kArtworkDir = LAUNCHER_ARTWORK_DIR;

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(kArtworkDir + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DecodedJpeg {
  bool ok = false;
  std::string error;
  bool jfif = false;
  bool progressive = false;
  J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
  int components = 0;
  int width = 0;
  int height = 0;
  long warnings = 0;
  std::vector<std::uint8_t> rgb;  // decoded rows, 3 bytes a pixel
};

// What libjpeg changes while decoding, kept outside the frame that calls
// setjmp so that its values are well defined after libjpeg jumps back.
struct Decoding {
  jpeg_decompress_struct info{};
  ui::JpegErrorTrap trap{};
};

// Fills `result` from `bytes`; false when libjpeg gave up. Holds no object
// with a destructor: libjpeg's error exit lands on its setjmp.
bool RunDecoding(Decoding& d, const std::vector<std::uint8_t>& bytes, DecodedJpeg& result) {
  if (setjmp(d.trap.escape)) return false;
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.info, TRUE);
  result.jfif = d.info.saw_JFIF_marker;
  result.progressive = d.info.progressive_mode;
  result.colourSpace = d.info.jpeg_color_space;
  result.components = d.info.num_components;
  d.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d.info);
  result.width = static_cast<int>(d.info.output_width);
  result.height = static_cast<int>(d.info.output_height);
  result.rgb.resize(static_cast<std::size_t>(result.width) * 3 * d.info.output_height);
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row =
        result.rgb.data() + static_cast<std::size_t>(d.info.output_scanline) * 3 * d.info.output_width;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

// Decodes with libjpeg directly, apart from the program's own decoder.
void DecodeJpeg(const std::vector<std::uint8_t>& bytes, DecodedJpeg& result) {
  Decoding d;
  d.info.err = ui::ArmJpegErrorTrap(d.trap, ui::JpegWarnings::Tolerate);
  result.ok = RunDecoding(d, bytes, result);
  if (result.ok)
    result.warnings = d.trap.manager.num_warnings;
  else
    result.error = d.trap.message;
  jpeg_destroy_decompress(&d.info);
}

DecodedJpeg Decode(const std::string& name) {
  DecodedJpeg result;
  DecodeJpeg(ReadFile(name), result);
  return result;
}

TEST(ArtworkTest, PicturesAreBaselineColourJfifOfTheirSizes) {
  const struct {
    const char* name;
    int width;
    int height;
  } pictures[] = {
      {"pictures/ENTImage.jpg", 657, 334},   {"pictures/PROImage.jpg", 657, 334},
      {"pictures/STDImage.jpg", 657, 334},   {"pictures/STDForm.jpg", 657, 334},
      {"pictures/PROForm.jpg", 657, 334},    {"pictures/ENTForm.jpg", 657, 334},
      {"pictures/ZarnexForm.jpg", 480, 360},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const DecodedJpeg jpeg = Decode(picture.name);
    ASSERT_TRUE(jpeg.ok) << jpeg.error;
    EXPECT_TRUE(jpeg.jfif);
    EXPECT_FALSE(jpeg.progressive);
    EXPECT_EQ(jpeg.colourSpace, JCS_YCbCr);
    EXPECT_EQ(jpeg.components, 3);
    EXPECT_EQ(jpeg.width, picture.width);
    EXPECT_EQ(jpeg.height, picture.height);
    EXPECT_EQ(jpeg.warnings, 0) << "corrupt or truncated data";
  }
}

// White text with a black shadow, or yellow when highlighted, needs a dark
// ground under every place any edition puts a hot spot or the label. Only
// the enterprise picture is shown, but the holder carries all three.
TEST(ArtworkTest, TextPlacesOfEveryEditionLieOnDarkGround) {
  const struct {
    const char* what;
    int left, top, width, height;
  } places[] = {
      {"Orvane base", 124, 104, 91, 27},
      {"Orvane Standard", 100, 115, 113, 27},
      {"Orvane Pro", 116, 112, 107, 27},
      {"Orvane enterprise", 110, 104, 107, 28},
      {"Trovel", 94, 138, 145, 29},
      {"Ferrox Pro", 88, 194, 165, 24},
      {"Ferrox enterprise", 84, 176, 165, 24},
      {"LocalFerrox", 74, 209, 215, 28},
      {"RemDebug", 70, 244, 269, 26},
      {"ISX Pro", 72, 275, 353, 24},
      {"ISX enterprise", 68, 280, 353, 24},
      {"Register", 461, 250, 117, 22},
      {"Browse base", 510, 276, 107, 27},
      {"Browse Standard", 518, 277, 107, 27},
      {"Browse Pro", 504, 276, 121, 27},
      {"Browse enterprise", 508, 276, 121, 27},
      {"Label1", 16, 68, 76, 39},
  };
  // Rec. 601 luma out of 255; white text keeps a contrast above 7:1 below this.
  constexpr int kDarkestLightness = 70;
  for (const char* name :
       {"pictures/ENTImage.jpg", "pictures/PROImage.jpg", "pictures/STDImage.jpg"}) {
    const DecodedJpeg jpeg = Decode(name);
    ASSERT_TRUE(jpeg.ok) << name << ": " << jpeg.error;
    for (const auto& place : places) {
      int brightest = 0;
      for (int y = place.top; y < place.top + place.height; ++y) {
        for (int x = place.left; x < place.left + place.width; ++x) {
          const std::uint8_t* p =
              &jpeg.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(jpeg.width) +
                         static_cast<std::size_t>(x)) *
                        3];
          brightest = std::max(brightest, (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
        }
      }
      EXPECT_LE(brightest, kDarkestLightness) << name << ", " << place.what;
    }
  }
}

std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
  return value;
}

// The directory must list 16 and 32 pixels in 16 and 256 colours, and each
// entry must point at a bitmap that agrees with it and ends with its mask.
TEST(ArtworkTest, IconHoldsBothSizesInSixteenAndTwoHundredFiftySixColours) {
  const std::vector<std::uint8_t> icon = ReadFile("icon/Install.ico");
  ASSERT_GE(icon.size(), 6u);
  EXPECT_EQ(Little(icon, 0, 2), 0u);
  EXPECT_EQ(Little(icon, 2, 2), 1u) << "not an icon";
  const std::uint32_t count = Little(icon, 4, 2);
  std::set<std::pair<int, int>> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const int size = icon.at(entry);
    const int bits = static_cast<int>(Little(icon, entry + 6, 2));
    const std::uint32_t length = Little(icon, entry + 8, 4);
    const std::uint32_t offset = Little(icon, entry + 12, 4);
    SCOPED_TRACE(std::to_string(size) + " px, " + std::to_string(bits) + " bpp");
    images.insert({size, bits});
    EXPECT_EQ(icon.at(entry + 1), size);
    EXPECT_EQ(icon.at(entry + 2), bits == 4 ? 16 : 0);
    ASSERT_LE(std::size_t{offset} + length, icon.size());
    EXPECT_EQ(Little(icon, offset, 4), 40u);
    EXPECT_EQ(Little(icon, offset + 4, 4), static_cast<std::uint32_t>(size));
    EXPECT_EQ(Little(icon, offset + 8, 4), static_cast<std::uint32_t>(2 * size))
        << "colour and mask";
    EXPECT_EQ(Little(icon, offset + 14, 2), static_cast<std::uint32_t>(bits));
    const std::uint32_t palette = 4u << bits;
    const std::uint32_t colourRow = static_cast<std::uint32_t>((size * bits + 31) / 32 * 4);
    const std::uint32_t maskRow = static_cast<std::uint32_t>((size + 31) / 32 * 4);
    EXPECT_EQ(length, 40 + palette + static_cast<std::uint32_t>(size) * (colourRow + maskRow));
  }
  const std::set<std::pair<int, int>> expected = {{16, 4}, {32, 4}, {16, 8}, {32, 8}};
  EXPECT_EQ(images, expected);
  EXPECT_EQ(count, 4u);
}

std::uint32_t Big(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t(bytes.at(at)) << 24 | std::uint32_t(bytes.at(at + 1)) << 16 |
         std::uint32_t(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// Desktops read the PNGs' size from their header; the volume icon is one too.
TEST(ArtworkTest, PngIconsHaveTheSizesTheirNamesGive) {
  const struct {
    const char* file;
    std::uint32_t size;
  } cases[] = {{"icon/Install-16.png", 16},   {"icon/Install-32.png", 32},   {"icon/Install-48.png", 48},
               {"icon/Install-64.png", 64},   {"icon/Install-128.png", 128}, {"icon/Install-256.png", 256},
               {"icon/VolumeIcon.png", 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<std::uint8_t> png = ReadFile(c.file);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Big(png, 16), c.size) << "width";
    EXPECT_EQ(Big(png, 20), c.size) << "height";
  }
}

// The window system's icon data: a whole image of each size, with the tile's
// rounded corner transparent and its middle opaque.
TEST(ArtworkTest, WindowIconDataHoldsWholeImagesOfEachSize) {
  const std::vector<std::uint8_t> data = ReadFile("icon/Install.netwm");
  ASSERT_EQ(data.size() % 4, 0u);
  std::vector<std::uint32_t> sizes;
  for (std::size_t at = 0; at < data.size();) {
    ASSERT_LE(at + 8, data.size());
    const std::uint32_t width = Little(data, at, 4);
    const std::uint32_t height = Little(data, at + 4, 4);
    ASSERT_EQ(width, height);
    ASSERT_LE(at + 8 + 4 * std::size_t{width} * height, data.size()) << "image cut short";
    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
      return Little(data, at + 8 + 4 * (std::size_t{y} * width + x), 4);
    };
    EXPECT_EQ(pixel(0, 0), 0u) << width;
    EXPECT_EQ(pixel(width / 2, height / 2) >> 24, 0xFFu) << width;
    sizes.push_back(width);
    at += 8 + 4 * std::size_t{width} * height;
  }
  EXPECT_EQ(sizes, (std::vector<std::uint32_t>{16, 32, 48, 64}));
}

}  // namespace
