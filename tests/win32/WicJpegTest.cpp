// JFIF pictures through the system's imaging component: the right size and
// colours, grey made colour, the program's own background, and bad data that
// must neither end the program nor give a bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/Resources.h"
#include "ui/jpeg/JpegDecoder.h"
#include "ui/pictures/JPEGImage.h"

// After the widget layer's headers: <windows.h> defines macros over some of their names.
#include <windows.h>
#include <psapi.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Resource(const char* name) {
  const auto bytes = resources::Find(name);
  if (!bytes) ADD_FAILURE() << "no resource " << name;
  return bytes ? Bytes(bytes->begin(), bytes->end()) : Bytes{};
}

// 0x00RRGGBB, as the surface holds it.
std::uint32_t At(const ui::graphics::Surface& s, int x, int y) {
  return s.Pixels()[y * s.Stride() + x] & 0x00FFFFFF;
}

bool Near(std::uint32_t pixel, std::uint32_t expected, int tolerance = 8) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((pixel >> shift) & 0xFF);
    const int b = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

// The most memory this process has had in use so far (Wine counts memory its
// own libraries take on the host side here, and not in the page-file figures).
std::size_t PeakMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
    ADD_FAILURE() << "no memory counters";
  return counters.PeakWorkingSetSize;
}

// The offset of the frame header's height field (SOF0: FF C0, length, precision).
std::size_t FrameSizeOffset(const Bytes& jfif) {
  for (std::size_t i = 0; i + 1 < jfif.size(); ++i)
    if (jfif[i] == 0xFF && jfif[i + 1] == 0xC0) return i + 5;
  ADD_FAILURE() << "no frame header";
  return 0;
}

TEST(WicJpeg, DecodesToItsSizeAndColours) {
  const auto decoded = ui::DecodeJpeg(Resource("jfif/quadrants-64x48.jpg"));
  ASSERT_NE(decoded.bitmap, nullptr) << decoded.error;
  EXPECT_EQ(decoded.error, "");
  const auto& bitmap = *decoded.bitmap;
  EXPECT_EQ(bitmap.Size(), (ui::TSize{64, 48}));
  // Red, green, blue and white quadrants, as pixels.
  EXPECT_TRUE(Near(At(bitmap, 16, 12), 0xFF0000)) << std::hex << At(bitmap, 16, 12);
  EXPECT_TRUE(Near(At(bitmap, 48, 12), 0x00FF00)) << std::hex << At(bitmap, 48, 12);
  EXPECT_TRUE(Near(At(bitmap, 16, 36), 0x0000FF)) << std::hex << At(bitmap, 16, 36);
  EXPECT_TRUE(Near(At(bitmap, 48, 36), 0xFFFFFF)) << std::hex << At(bitmap, 48, 36);
}

TEST(WicJpeg, GreyPictureBecomesColourBitmap) {
  const auto decoded = ui::DecodeJpeg(Resource("jfif/grey-32x8.jpg"));
  ASSERT_NE(decoded.bitmap, nullptr) << decoded.error;
  EXPECT_TRUE(Near(At(*decoded.bitmap, 0, 4), 0x000000));
  EXPECT_TRUE(Near(At(*decoded.bitmap, 31, 4), 0xFFFFFF));
}

TEST(WicJpeg, DecodesTheEnterpriseBackground) {
  const auto decoded = ui::DecodeJpeg(Resource("pictures/ENTForm.jpg"));
  ASSERT_NE(decoded.bitmap, nullptr) << decoded.error;
  EXPECT_GT(decoded.bitmap->Size().cx, 0);
  EXPECT_GT(decoded.bitmap->Size().cy, 0);
}

// The system decodes only whole pictures, so checking a picture decodes it:
// that decode is the bitmap the picture keeps. The bytes it borrows are
// wiped after the check, so a second decode could only fail.
TEST(WicJpeg, APictureKeepsTheBitmapItsCheckDecoded) {
  Bytes bytes = Resource("jfif/quadrants-64x48.jpg");
  ASSERT_FALSE(bytes.empty());
  const auto picture = ui::TJPEGImage::FromLastingBytes(bytes);
  ASSERT_EQ(picture->DecodeError(), "");
  std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});

  const ui::graphics::Surface* bitmap = picture->Bitmap();
  ASSERT_NE(bitmap, nullptr) << picture->DecodeError();
  EXPECT_TRUE(Near(At(*bitmap, 48, 12), 0x00FF00)) << std::hex << At(*bitmap, 48, 12);
  EXPECT_EQ(static_cast<ui::TJPEGImage&>(*picture->Clone()).Bitmap(), bitmap) << "a copy decoded again";
}

// A corrupt picture is found out by its check, and a later ask for its bitmap
// gives nothing rather than another try.
TEST(WicJpeg, APictureThatFailsItsCheckKeepsItsReasonAndHasNoBitmap) {
  const Bytes good = Resource("jfif/quadrants-64x48.jpg");
  const auto picture = ui::TJPEGImage::FromBytes(Bytes(good.begin(), good.begin() + good.size() / 2));
  const std::string reason = picture->DecodeError();
  EXPECT_NE(reason.find("cannot be decoded"), std::string::npos) << reason;
  EXPECT_EQ(picture->Bitmap(), nullptr);
  EXPECT_EQ(picture->DecodeError(), reason);
}

// Every kind of bad data yields no bitmap and a reason, and leaves the program running.
// Wine's decoder reports truncated and corrupt data as it reads the header; a
// decoder that reads lazily fails when the pixels are copied: the same result.
TEST(WicJpeg, BadDataDecodesToNothingWithAReason) {
  const Bytes good = Resource("jfif/quadrants-64x48.jpg");
  ASSERT_FALSE(good.empty());
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "no data"});
  cases.push_back(
      {"not a picture", Bytes{'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3}, "cannot be decoded"});
  cases.push_back({"header only", Bytes(good.begin(), good.begin() + 400), "cannot be decoded"});
  cases.push_back(
      {"half the data", Bytes(good.begin(), good.begin() + good.size() / 2), "cannot be decoded"});
  Bytes huge = good;
  const std::size_t size = FrameSizeOffset(huge);
  huge[size] = huge[size + 2] = 0x75;  // 30000 x 30000
  huge[size + 1] = huge[size + 3] = 0x30;
  cases.push_back({"huge", huge, "larger than"});
  Bytes wide = good;
  wide[size + 2] = 0x40;  // 16385 wide, still 48 high
  wide[size + 3] = 0x01;
  cases.push_back({"too wide", wide, "larger than"});
  Bytes scrambled = good;
  for (std::size_t i = good.size() / 3; i < good.size() - 2; i += 7) scrambled[i] ^= 0x5A;
  cases.push_back({"scrambled", scrambled, "cannot be decoded"});
  // A picture in another format is not a JPEG picture, even if the system reads it.
  const Bytes bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0,
                     0,   1,   0,  0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4,  0, 0, 0, 0x13, 0x0B, 0,
                     0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0};
  cases.push_back({"a BMP picture", bmp, "cannot be decoded"});

  for (const Case& c : cases) {
    const std::size_t peakBefore = PeakMemory();
    const auto decoded = ui::DecodeJpeg(c.bytes);
    // A refused picture takes none of its pixels' memory (30000 x 30000 would be gigabytes).
    EXPECT_LT(PeakMemory() - peakBefore, std::size_t{64} << 20) << c.name;
    EXPECT_EQ(decoded.bitmap, nullptr) << c.name;
    EXPECT_NE(decoded.error.find(c.reasonPart), std::string::npos)
        << c.name << ": " << decoded.error;
  }
}

}  // namespace
