// make-artwork: draws the launcher's background pictures and its icon into a
// folder, at build time, so that anyone can rebuild them from source. Each
// picture comes twice: at its size, and drawn again at twice the pixels
// ("NAME@2x.jpg") for dense screens, where the window doubles. The icon
// comes as an .ico (the window's own), as PNGs for desktops and the disc's
// volume, and as the window system's icon data that the program carries.
//   make-artwork OUT-DIR [--preview PREVIEW.png]
// The preview shows the enterprise picture with the window's captions over it.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Backdrop.h"
#include "CairoHandles.h"
#include "DesktopIcon.h"
#include "IconArt.h"
#include "IconFile.h"
#include "JpegWriter.h"
#include "OutputFile.h"
#include "Preview.h"

namespace {

using artwork::ActionPanel;
using artwork::FromHex;
using artwork::Rgb;

// One accent per edition; everything else is shared.
constexpr Rgb kEnterpriseAccent = FromHex(0x3CC8E6);
constexpr Rgb kProfessionalAccent = FromHex(0x9C86FF);
constexpr Rgb kStandardAccent = FromHex(0x48D6A0);
constexpr Rgb kZarnexAccent = FromHex(0xF0A848);

struct Picture {
  const char* name;
  int width;
  int height;
  Rgb accent;
  ActionPanel actionPanel;
};

// The picture holder's three pictures, then each edition window's own.
constexpr Picture kPictures[] = {
    {"pictures/ENTImage.jpg", 657, 334, kEnterpriseAccent, ActionPanel::Shown},
    {"pictures/PROImage.jpg", 657, 334, kProfessionalAccent, ActionPanel::Shown},
    {"pictures/STDImage.jpg", 657, 334, kStandardAccent, ActionPanel::Shown},
    {"pictures/STDForm.jpg", 657, 334, kStandardAccent, ActionPanel::Shown},
    {"pictures/PROForm.jpg", 657, 334, kProfessionalAccent, ActionPanel::Shown},
    {"pictures/ENTForm.jpg", 657, 334, kEnterpriseAccent, ActionPanel::Shown},
    {"pictures/ZarnexForm.jpg", 480, 360, kZarnexAccent, ActionPanel::Omitted},
};

// The picture drawn at `scale` times its pixels: the same shapes, each edge
// drawn at that density, not an enlarged copy.
artwork::SurfaceHandle PaintPicture(const Picture& picture, int scale = 1) {
  artwork::SurfaceHandle surface = artwork::MakeImageSurface(picture.width * scale, picture.height * scale);
  artwork::ContextHandle context(cairo_create(surface.get()));
  cairo_scale(context.get(), scale, scale);
  artwork::Backdrop(picture.width, picture.height, picture.accent, picture.actionPanel)
      .Paint(context.get());
  return surface;
}

std::string DoubleSizeName(std::string name) {
  return name.insert(name.rfind('.'), "@2x");
}

// Sixteen and 256 colours, each at both sizes.
std::vector<std::uint8_t> MakeIcon() {
  artwork::IconFile icon;
  for (int bitsPerPixel : {4, 8}) {
    for (int size : {16, 32}) icon.AddImage(artwork::PaintIcon(size).get(), bitsPerPixel);
  }
  return icon.Bytes();
}

// The sizes desktops ask for, from menus to file-manager previews; the window
// system's property carries the smaller ones, which title bars and task
// switchers use, to keep the program small.
constexpr int kPngIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kWindowIconSizes[] = {16, 32, 48, 64};
constexpr int kVolumeIconSize = 256;

void WriteDesktopIcons(const std::filesystem::path& outDir) {
  for (int size : kPngIconSizes) {
    artwork::WriteOutputFile(outDir / ("icon/Install-" + std::to_string(size) + ".png"),
                             artwork::EncodePng(artwork::PaintIcon(size, artwork::IconEdge::Smooth).get()));
  }
  artwork::WriteOutputFile(
      outDir / "icon/VolumeIcon.png",
      artwork::EncodePng(artwork::PaintIcon(kVolumeIconSize, artwork::IconEdge::Smooth).get()));
  artwork::WriteOutputFile(outDir / "icon/Install.netwm", artwork::NetWmIconData(kWindowIconSizes));
}

int Usage() {
  std::fprintf(stderr, "usage: make-artwork OUT-DIR [--preview PREVIEW.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) return Usage();
  const std::filesystem::path outDir = argv[1];
  try {
    for (const Picture& picture : kPictures) {
      artwork::WriteOutputFile(outDir / picture.name,
                               artwork::EncodeJpeg(PaintPicture(picture).get()));
      artwork::WriteOutputFile(outDir / DoubleSizeName(picture.name),
                               artwork::EncodeJpeg(PaintPicture(picture, 2).get()));
    }
    artwork::WriteOutputFile(outDir / "icon/Install.ico", MakeIcon());
    WriteDesktopIcons(outDir);
    if (argc == 4) {
      artwork::WritePreview(PaintPicture(kPictures[0]).get(), argv[3]);
      artwork::ReleaseFontCaches();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-artwork: %s\n", error.what());
    return 1;
  }
  return 0;
}
