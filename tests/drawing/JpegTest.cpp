// JFIF pictures: decoding to the right size and colours, sharing between
// copies, and bad data that must neither end the program nor draw anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawing/Jfif.h"
#include "tests/drawing/PixelProbe.h"
#include "ui/Canvas.h"
#include "ui/pictures/JPEGImage.h"
#include "ui/pictures/Picture.h"

namespace {

using drawing_test::CountDifferent;
using drawing_test::kQuadrants;
using drawing_test::MakeJfif;
using drawing_test::MakeSurface;
using drawing_test::Near;
using drawing_test::PixelAt;
using Bytes = std::vector<std::uint8_t>;

// The offset of the frame header's height field (SOF0: FF C0, length, precision).
std::size_t FrameSizeOffset(const Bytes& jfif) {
  for (std::size_t i = 0; i + 1 < jfif.size(); ++i)
    if (jfif[i] == 0xFF && jfif[i + 1] == 0xC0) return i + 5;
  ADD_FAILURE() << "no frame header";
  return 0;
}

// The offset of the scan header (SOS: FF DA), after every table.
std::size_t ScanOffset(const Bytes& jfif) {
  for (std::size_t i = 0; i + 1 < jfif.size(); ++i)
    if (jfif[i] == 0xFF && jfif[i + 1] == 0xDA) return i;
  ADD_FAILURE() << "no scan header";
  return 0;
}

TEST(JpegImage, DecodesToItsSizeAndColours) {
  const auto picture = ui::TJPEGImage::FromBytes(MakeJfif(64, 48));
  ASSERT_EQ(picture->Width(), 64) << picture->DecodeError();
  EXPECT_EQ(picture->Height(), 48);
  EXPECT_EQ(picture->DecodeError(), "");

  // Drawn at (10, 5) on a canvas whose clip stops at 60 x 50, inside the picture.
  auto surface = MakeSurface(100, 80, ui::clBlack);
  ui::TCanvas canvas;
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 60, 50});
  canvas.Draw(10, 5, *picture);
  EXPECT_TRUE(Near(PixelAt(surface.get(), 10 + 16, 5 + 12), kQuadrants[0], 8));
  EXPECT_TRUE(Near(PixelAt(surface.get(), 10 + 48, 5 + 12), kQuadrants[1], 8));
  EXPECT_TRUE(Near(PixelAt(surface.get(), 10 + 16, 5 + 36), kQuadrants[2], 8));
  EXPECT_TRUE(Near(PixelAt(surface.get(), 10 + 48, 5 + 36), kQuadrants[3], 8));
  EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 10, 80}, ui::clBlack), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 100, 5}, ui::clBlack), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {60, 0, 100, 80}, ui::clBlack), 0);  // clipped
  EXPECT_EQ(CountDifferent(surface.get(), {0, 50, 100, 80}, ui::clBlack), 0);
}

// On a canvas of scale n a picture covers n times its size, from the largest
// artwork it has: its double-size one at 2 (here a grey ramp, told apart from
// the coloured single-size one at a glance), that one made smaller at 1.25 to
// 1.75 and enlarged at 3, and the single-size one enlarged when it has no other.
TEST(JpegImage, AtEachScaleItCoversItsScaledSizeFromTheLargestArtItHas) {
  const struct {
    int quarters;
    bool doubleArt;
    bool grey;  // drawn from the double-size art
  } cases[] = {{4, true, false}, {8, true, true}, {12, true, true}, {8, false, false}, {12, false, false},
               {5, true, true},  {6, true, true}, {7, true, true},  {6, false, false}};
  for (const auto& c : cases) {
    const ui::ScaleFactor scale = ui::ScaleFactor::FromQuarters(c.quarters);
    SCOPED_TRACE("scale " + std::to_string(scale.Value()) + (c.doubleArt ? " with" : " without") +
                 " double art");
    auto picture = ui::TJPEGImage::FromBytes(MakeJfif(32, 24));
    if (c.doubleArt) picture->SetDoubleSize(ui::TJPEGImage::FromBytes(MakeJfif(64, 48, /*grey=*/true)));
    auto surface = MakeSurface(110, 80, ui::clBlack);
    ui::TCanvas canvas;
    canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 110, 80});
    canvas.SetScale(scale);
    canvas.Draw(0, 0, *picture);
    const int w = scale.Apply(32), h = scale.Apply(24);
    EXPECT_EQ(CountDifferent(surface.get(), {w, 0, 110, 80}, ui::clBlack), 0);
    EXPECT_EQ(CountDifferent(surface.get(), {0, h, 110, 80}, ui::clBlack), 0);
    if (c.grey) {
      // Black at the left to white at the right, in every row.
      EXPECT_LT(PixelAt(surface.get(), 1, h / 2) & 0xFF, 0x30u);
      EXPECT_GT(PixelAt(surface.get(), w - 2, h - 2) & 0xFF, 0xD0u);
      EXPECT_TRUE(Near(PixelAt(surface.get(), w - 2, 1), PixelAt(surface.get(), w - 2, h - 2), 8));
    } else {
      EXPECT_TRUE(Near(PixelAt(surface.get(), w / 4, h / 4), kQuadrants[0], 8));
      EXPECT_TRUE(Near(PixelAt(surface.get(), 3 * w / 4, h / 4), kQuadrants[1], 8));
      EXPECT_TRUE(Near(PixelAt(surface.get(), w / 4, 3 * h / 4), kQuadrants[2], 8));
      EXPECT_TRUE(Near(PixelAt(surface.get(), w - 1, h - 1), kQuadrants[3], 8));
    }
  }
}

// A picture is decoded where it is drawn and only as far as the clip leaves:
// whatever the piece, its pixels are those of the whole picture decoded at
// once, at block edges too (the pieces start and end off libjpeg's 16-pixel
// blocks), and nothing outside the piece is touched.
TEST(JpegImage, DrawnPiecesMatchTheWholePicture) {
  const Bytes busy = drawing_test::MakeBusyJfif(83, 61);
  const auto whole = ui::TJPEGImage::FromBytes(busy);
  const ui::graphics::Surface* reference = whole->Bitmap();
  ASSERT_NE(reference, nullptr) << whole->DecodeError();

  struct Case {
    const char* name;
    ui::TPoint origin;  // the canvas's origin on the surface
    ui::TRect clip;     // surface coordinates
  };
  const Case cases[] = {
      {"all of it", {0, 0}, {0, 0, 100, 80}},
      {"inside, off the blocks", {0, 0}, {3, 5, 41, 22}},
      {"one pixel", {0, 0}, {50, 33, 51, 34}},
      {"from a block's corner", {0, 0}, {18, 35, 40, 36}},
      {"right edge and bottom rows", {0, 0}, {70, 40, 100, 80}},
      {"whole rows in the middle", {0, 0}, {0, 17, 100, 18}},
      {"moved origin", {7, 4}, {9, 30, 60, 57}},
  };
  const ui::TPoint at{2, 3};
  const ui::TColor kUntouched = 0xFF00FF;
  for (const Case& c : cases) {
    const auto picture = ui::TJPEGImage::FromBytes(busy);  // nothing decoded yet
    auto surface = MakeSurface(100, 80, kUntouched);
    ui::TCanvas canvas;
    canvas.SetTarget(surface.get(), c.origin, c.clip);
    canvas.Draw(at.X, at.Y, *picture);

    const ui::TRect placed = ui::Bounds(at.X + c.origin.X, at.Y + c.origin.Y, 83, 61);
    const ui::TRect drawn = ui::IntersectRect(placed, c.clip);
    int wrong = 0;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 100; ++x) {
        const ui::TColor expected = ui::PtInRect(drawn, {x, y})
                                        ? PixelAt(reference, x - placed.Left, y - placed.Top)
                                        : kUntouched;
        wrong += PixelAt(surface.get(), x, y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(JpegImage, GreyPictureBecomesColourBitmap) {
  const auto picture = ui::TJPEGImage::FromBytes(MakeJfif(32, 8, /*grey=*/true));
  ASSERT_EQ(picture->Width(), 32) << picture->DecodeError();
  const ui::TColor right = PixelAt(picture->Bitmap(), 31, 4);
  EXPECT_TRUE(Near(PixelAt(picture->Bitmap(), 0, 4), ui::clBlack, 8));
  EXPECT_TRUE(Near(right, ui::clWhite, 8));
}

TEST(JpegImage, AssignSharesTheCompressedData) {
  ui::TPicture holder;
  holder.SetGraphic(ui::TJPEGImage::FromBytes(MakeJfif(16, 16)));
  int changes = 0;
  ui::TPicture shown;
  shown.OnChange = [&] { ++changes; };
  shown.Assign(holder);

  EXPECT_EQ(changes, 1);
  const auto* original = dynamic_cast<const ui::TJPEGImage*>(holder.Graphic());
  const auto* copy = dynamic_cast<const ui::TJPEGImage*>(shown.Graphic());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->Data().data(), original->Data().data());
  EXPECT_EQ(shown.Width(), 16);

  shown.Assign(ui::TPicture{});
  EXPECT_EQ(shown.Graphic(), nullptr);
  EXPECT_EQ(changes, 2);
}

// An embedded picture with its size noted beside it answers the size without
// a read of its bytes: here bytes no header could be read from, so a read
// would give 0 x 0; its copies keep the size, and drawing still reads them.
TEST(JpegImage, ALastingPictureWithItsSizeNotedIsSizedWithoutReadingIt) {
  const Bytes unreadable(64, 0x5A);
  const auto picture = ui::TJPEGImage::FromLastingBytes(unreadable, ui::TSize{657, 334});
  EXPECT_EQ(picture->Width(), 657);
  EXPECT_EQ(picture->Height(), 334);
  EXPECT_EQ(picture->Data().data(), unreadable.data());
  const auto copy = picture->Clone();
  EXPECT_EQ(copy->Width(), 657);
  EXPECT_FALSE(picture->DecodeError().empty());

  const auto unnoted = ui::TJPEGImage::FromLastingBytes(unreadable);
  EXPECT_EQ(unnoted->Width(), 0);
}

// Every kind of bad data draws nothing, says why, and leaves the program
// running (ASan reports any leak on the error paths). Headers that read well
// still give the picture its size: sizing a control decodes no pixel.
TEST(JpegImage, BadDataDrawsNothingWithAReason) {
  const Bytes good = MakeJfif(64, 48);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
    ui::TSize size;  // what the headers tell
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "no data", {0, 0}});
  cases.push_back(
      {"not a picture", Bytes{'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3}, "cannot be decoded", {0, 0}});
  cases.push_back({"header only", Bytes(good.begin(), good.begin() + 400), "cannot be decoded", {0, 0}});
  cases.push_back({"half the data", Bytes(good.begin(), good.begin() + good.size() / 2),
                   "cannot be decoded", {0, 0}});
  const std::size_t scan = ScanOffset(good);
  cases.push_back({"half the scan", Bytes(good.begin(), good.begin() + scan + (good.size() - scan) / 2),
                   "cannot be decoded", {64, 48}});
  Bytes huge = good;
  const std::size_t size = FrameSizeOffset(huge);
  huge[size] = huge[size + 2] = 0x75;  // 30000 x 30000, within libjpeg's own limit
  huge[size + 1] = huge[size + 3] = 0x30;
  cases.push_back({"huge", huge, "larger than", {0, 0}});
  Bytes wide = good;
  wide[size + 2] = 0x40;  // 16385 wide, still 48 high
  wide[size + 3] = 0x01;
  cases.push_back({"too wide", wide, "larger than", {0, 0}});
  Bytes scrambled = good;
  for (std::size_t i = good.size() / 3; i < good.size() - 2; i += 7) scrambled[i] ^= 0x5A;
  // A third of the way in still lies among the tables: the headers do not read.
  cases.push_back({"scrambled", scrambled, "cannot be decoded", {0, 0}});

  for (const Case& c : cases) {
    const auto picture = ui::TJPEGImage::FromBytes(c.bytes);
    EXPECT_EQ(picture->Width(), c.size.cx) << c.name;
    EXPECT_EQ(picture->Height(), c.size.cy) << c.name;
    EXPECT_EQ(picture->Bitmap(), nullptr) << c.name;
    EXPECT_NE(picture->DecodeError().find(c.reasonPart), std::string::npos)
        << c.name << ": " << picture->DecodeError();

    auto surface = MakeSurface(20, 20, ui::clWhite);
    ui::TCanvas canvas;
    canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 20, 20});
    canvas.Draw(0, 0, *picture);
    EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 20, 20}, ui::clWhite), 0) << c.name;
  }
  EXPECT_EQ(ui::TJPEGImage().Width(), 0);
}

}  // namespace
