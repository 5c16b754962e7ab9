// The reference for the start-up benchmark: about the least a program can do
// to show the launcher's kind of window. Plain Xlib and libjpeg: it maps a
// fixed window at once, decodes the background picture meanwhile, and puts it
// on screen with a few lines of text when the window is exposed; then it
// sleeps until the window manager closes it.
//
// usage: startup_reference WIDTH HEIGHT PICTURE.jpg
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <jpeglib.h>

namespace {

// The manager must stay the first member: libjpeg hands back only a pointer to it, and Fail casts
// that to the whole Escape.
struct Escape {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg's default error_exit ends the process; jumping back into Decode lets it clean up and
// return false instead.
[[noreturn]] void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Escape*>(info->err)->jump, 1); }

// 32-bit pixels as a 24-bit little-endian true-colour screen stores them.
bool Decode(const char* path, std::vector<unsigned char>& pixels, int& width, int& height) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  // Zeroed so that destroying it is harmless even if the error comes before jpeg_create_decompress
  // has set it up.
  jpeg_decompress_struct info{};
  Escape escape{};
  info.err = jpeg_std_error(&escape.manager);
  escape.manager.error_exit = Fail;
  // Returns 0 when first called and 1 when Fail jumps here. It must come before the first libjpeg
  // call that can fail.
  if (setjmp(escape.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // A libjpeg-turbo extension: four bytes per pixel in the order blue, green, red, unused.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  width = int(info.output_width);
  height = int(info.output_height);
  pixels.resize(std::size_t(width) * std::size_t(height) * 4);
  while (info.output_scanline < info.output_height) {
    // Rows are packed without gaps. At a width of 657 a row takes 2,628 bytes, so row 10 starts at
    // byte 26,280.
    JSAMPROW row = pixels.data() + std::size_t(info.output_scanline) * std::size_t(width) * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT PICTURE.jpg\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const int screen = DefaultScreen(display);

  XSetWindowAttributes attributes{};
  // Without a background the server does not paint the window before the picture arrives.
  attributes.background_pixmap = None;
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = ExposureMask | StructureNotifyMask;
  // Centred on the screen: 657 x 335 on 1280 x 1024 lands at 311, 344.
  const Window window = XCreateWindow(
      display, RootWindow(display, screen), (DisplayWidth(display, screen) - width) / 2,
      (DisplayHeight(display, screen) - height) / 2, unsigned(width), unsigned(height), 0, CopyFromParent,
      InputOutput, CopyFromParent, CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
  XSizeHints* hints = XAllocSizeHints();
  // Equal minimum and maximum sizes ask the window manager to keep the window fixed.
  hints->flags = PMinSize | PMaxSize;
  hints->min_width = hints->max_width = width;
  hints->min_height = hints->max_height = height;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
  XStoreName(display, window, "Reference");
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // Makes the window manager send a ClientMessage on closing, which ends the loop below, rather
  // than cut the connection.
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XMapWindow(display, window);
  // Decode makes no X calls, so without this flush the map request would wait in the client's
  // buffer until decoding is over.
  XFlush(display);

  std::vector<unsigned char> pixels;
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (!Decode(argv[3], pixels, pictureWidth, pictureHeight)) return 1;
  // The image borrows the vector's memory, so pixels must not be resized or destroyed while it is
  // in use.
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(pixels.data()), unsigned(pictureWidth),
                               unsigned(pictureHeight), 32, pictureWidth * 4);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  const char* const lines[] = {"Installer le produit", "Installer les composants", "Parcourir le CD",
                               "Enregistrez-vous !"};

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    // count tells how many more Expose events follow. Everything is redrawn, so one pass on the
    // last is enough.
    if (event.type == Expose && event.xexpose.count == 0) {
      XSetForeground(display, gc, WhitePixel(display, screen));
      // Shows only where the picture does not reach: a 334-row picture in a 335-row window leaves
      // one white row.
      XFillRectangle(display, window, gc, 0, 0, unsigned(width), unsigned(height));
      XPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(pictureWidth), unsigned(pictureHeight));
      int y = 100;
      for (const char* line : lines) {
        // A black copy one pixel right and down gives the white text a shadow, so it must be drawn
        // first. Baselines fall at 100, 135, 170 and 205.
        XSetForeground(display, gc, BlackPixel(display, screen));
        XDrawString(display, window, gc, 121, y + 1, line, int(std::string_view(line).size()));
        XSetForeground(display, gc, WhitePixel(display, screen));
        XDrawString(display, window, gc, 120, y, line, int(std::string_view(line).size()));
        y += 35;
      }
      XFlush(display);
    } else if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow) {
      break;
    }
  }
  // XDestroyImage frees whatever data points to, so the pointer is cleared first.
  image->data = nullptr;  // the vector owns the pixels
  XDestroyImage(image);
  XFreeGC(display, gc);
  XCloseDisplay(display);
  return 0;
}
