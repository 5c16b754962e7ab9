// Writing window-manager properties; each function owns one concern.
#include "ui/x11/WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace ui::x11 {
namespace {

// Motif window-manager hints, as every window manager reads them.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFuncResize = 1L << 1;
constexpr long kMwmFuncMove = 1L << 2;
constexpr long kMwmFuncMinimize = 1L << 3;
constexpr long kMwmFuncMaximize = 1L << 4;
constexpr long kMwmFuncClose = 1L << 5;
constexpr long kMwmDecorBorder = 1L << 1;
constexpr long kMwmDecorResizeHandle = 1L << 2;
constexpr long kMwmDecorTitle = 1L << 3;
constexpr long kMwmDecorMinimize = 1L << 5;
constexpr long kMwmDecorMaximize = 1L << 6;

// Replaces the whole value. The count is in bytes and leaves out the closing null; an empty string
// leaves an empty property, not a removed one.
void SetUtf8Property(Connection& connection, Window window, Atom name, const std::string& utf8) {
  XChangeProperty(connection.Native(), window, name, connection.atoms().UTF8_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                  int(utf8.size()));
}

// `utf8` as an ICCCM STRING (Latin-1 graphic characters, tab and newline), or
// nothing when it holds anything else (or is not UTF-8).
std::optional<std::string> IcccmStringOf(const std::string& utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned code = static_cast<unsigned char>(utf8[i]);
    // Lead bytes C2 and C3 cover exactly U+0080 to U+00FF; another lead byte, or a missing
    // continuation byte, refuses the whole text.
    if (code >= 0x80) {
      if ((code != 0xC2 && code != 0xC3) || i + 1 >= utf8.size() ||
          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80)
        return std::nullopt;
      // The lead byte gives the top two bits and the next byte the low six: C3 A9 gives C0 | 29 =
      // E9, an e with acute accent. The increment steps over the second byte.
      code = ((code & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    }
    // Control characters are refused even when Latin-1 has a code for them: C2 85 decodes to 85,
    // which lies in the gap from 7F to 9F.
    const bool graphic = (code >= 0x20 && code < 0x7F) || code >= 0xA0;
    if (!graphic && code != '\t' && code != '\n') return std::nullopt;
    latin1 += char(code);
  }
  return latin1;
}

}  // namespace

void SetCaptionProperties(Connection& connection, Window window, const std::string& utf8) {
  Display* display = connection.Native();
  // Older readers get ICCCM text: Latin-1 where it suffices, compound text
  // otherwise. Latin-1 is written directly: converting through Xlib would load
  // its locale tables, which a French caption never needs.
  if (const std::optional<std::string> latin1 = IcccmStringOf(utf8)) {
    for (Atom name : {Atom(XA_WM_NAME), Atom(XA_WM_ICON_NAME)})
      XChangeProperty(display, window, name, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(latin1->data()), int(latin1->size()));
  } else {
    char* list[] = {const_cast<char*>(utf8.c_str())};
    XTextProperty text{};
    // A negative result is a failure; a positive one counts the characters that could not be
    // converted, and that text is still worth writing. After a failure the two older properties
    // keep what they had, and only the UTF-8 ones below change.
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) >= Success) {
      XSetWMName(display, window, &text);
      XSetWMIconName(display, window, &text);
      XFree(text.value);
    }
  }
  SetUtf8Property(connection, window, connection.atoms().NET_WM_NAME, utf8);
  SetUtf8Property(connection, window, connection.atoms().NET_WM_ICON_NAME, utf8);
}

void SetSizeHints(Connection& connection, Window window, TSize client, bool resizable, bool placed) {
  XSizeHints* hints = XAllocSizeHints();
  hints->flags = PBaseSize | PWinGravity;
  // Under the ICCCM a base size also serves as the minimum when none is given, so a resizable
  // window starts at its smallest size.
  hints->base_width = client.cx;
  hints->base_height = client.cy;
  hints->win_gravity = NorthWestGravity;
  if (!resizable) {
    hints->flags |= PMinSize | PMaxSize;
    hints->min_width = hints->max_width = client.cx;
    hints->min_height = hints->max_height = client.cy;
  }
  // Only the flags are set: the position itself is the one the window already has, not a field of
  // the hints.
  if (placed) hints->flags |= USPosition | PPosition;
  XSetWMNormalHints(connection.Native(), window, hints);
  XFree(hints);
}

void SetFrameFunctions(Connection& connection, Window window, const WindowSettings& settings) {
  // With every setting off this gives functions 4 | 32 = 36 and decorations 2 | 8 = 10; resizable
  // alone makes them 38 and 14. Each setting adds to both sets, so that the frame shows no button
  // for something it refuses.
  long functions = kMwmFuncMove | kMwmFuncClose;
  long decorations = kMwmDecorBorder | kMwmDecorTitle;
  if (settings.resizable) {
    functions |= kMwmFuncResize;
    decorations |= kMwmDecorResizeHandle;
  }
  if (settings.minimizeBox) {
    functions |= kMwmFuncMinimize;
    decorations |= kMwmDecorMinimize;
  }
  if (settings.maximizeBox) {
    functions |= kMwmFuncMaximize;
    decorations |= kMwmDecorMaximize;
  }
  // The first long says which of the following fields count: functions and decorations. The last
  // two, input mode and status, stay zero and unannounced.
  std::array<long, 5> hints{kMwmHintsFunctions | kMwmHintsDecorations, functions, decorations, 0, 0};
  XChangeProperty(connection.Native(), window, connection.atoms().MOTIF_WM_HINTS,
                  connection.atoms().MOTIF_WM_HINTS, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()), int(hints.size()));
}

void SetWindowType(Connection& connection, Window window, Atom type) {
  // Xlib reads format-32 data as an array of longs, so the value is passed as one; the final 1
  // counts elements, not bytes.
  long value = long(type);
  XChangeProperty(connection.Native(), window, connection.atoms().NET_WM_WINDOW_TYPE, XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
}

std::vector<long> IconPropertyData(const std::vector<IconImage>& images) {
  // One image per size: the one with the most colours.
  std::map<std::pair<int, int>, const IconImage*> deepest;
  for (const IconImage& image : images) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() != std::size_t(image.width) * std::size_t(image.height))
      continue;
    // A reference to the map's own slot, null when the size is new, so the assignment below stores
    // into the map. On equal depth the first image stays. The pointers lead into `images`, which
    // outlives them here.
    const IconImage*& kept = deepest[{image.width, image.height}];
    if (kept == nullptr || image.bitsPerPixel > kept->bitsPerPixel) kept = &image;
  }
  std::vector<long> data;
  // The map is ordered by width, then height, which puts the smallest image first.
  for (const auto& [size, image] : deepest) {
    data.push_back(image->width);
    data.push_back(image->height);
    // Format-32 properties travel as longs on the client side, whatever their width.
    for (std::uint32_t pixel : image->argb) data.push_back(long(pixel));
  }
  return data;
}

std::vector<long> IconPropertyData(std::span<const unsigned char> words) {
  if (words.size() % 4 != 0) return {};
  // Sized once: grown word by word, its last doubling alone would hold half
  // as much again as the icons it keeps for the program's lifetime.
  std::vector<long> data;
  data.reserve(words.size() / 4);
  for (std::size_t at = 0; at < words.size(); at += 4) {
    // Each byte is widened to unsigned before its shift: as a plain int, a top byte of 80 or more
    // would run into the sign bit.
    data.push_back(long(std::uint32_t(words[at]) | std::uint32_t(words[at + 1]) << 8 |
                        std::uint32_t(words[at + 2]) << 16 | std::uint32_t(words[at + 3]) << 24));
  }
  // Walks from image to image by their stated sizes: a 16 by 16 one takes 2 + 256 = 258 words. The
  // walk must end exactly at the last word; one bad image empties the whole result.
  for (std::size_t at = 0; at < data.size();) {
    if (data.size() - at < 2 || data[at] <= 0 || data[at + 1] <= 0) return {};
    const std::size_t pixels = std::size_t(data[at]) * std::size_t(data[at + 1]);
    // At least two words are left here, so the subtraction cannot wrap below zero.
    if (data.size() - at - 2 < pixels) return {};
    at += 2 + pixels;
  }
  return data;
}

void SetIconProperty(Connection& connection, Window window, const std::vector<IconImage>* icon) {
  Atom property = connection.atoms().NET_WM_ICON;
  // The program's icon is kept converted; any other is converted here.
  std::vector<long> converted;
  // A pointer, so that the program's icon, kept by the connection, is sent without a copy. It
  // stays on the empty vector when `icon` is null, which leads to the removal below, as does an
  // icon with no usable image.
  const std::vector<long>* data = &converted;
  if (icon != nullptr) {
    if (!connection.ProgramIcon().empty()) {
      data = &connection.ProgramIcon();
    } else {
      converted = IconPropertyData(*icon);
    }
  }
  if (data->empty()) {
    XDeleteProperty(connection.Native(), window, property);
    return;
  }
  XChangeProperty(connection.Native(), window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data->data()), int(data->size()));
}

TRect ReadFrameExtents(Connection& connection, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  TRect extents;
  if (XGetWindowProperty(connection.Native(), window, connection.atoms().NET_FRAME_EXTENTS, 0, 4,
                         False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const long*>(data);  // left, right, top, bottom
    // The property's order differs from the rectangle's, hence indices 0, 2, 1, 3: the values 1,
    // 1, 30, 2 become Left 1, Top 30, Right 1, Bottom 2.
    extents = {int(values[0]), int(values[2]), int(values[1]), int(values[3])};
  }
  // Xlib may hand back a buffer even when the type or count was not the one wanted, so it is freed
  // outside the test.
  if (data != nullptr) XFree(data);
  return extents;
}

std::optional<TRect> ReadWorkArea(Connection& connection) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<TRect> area;
  // One desktop's four cardinals, however many desktops the property lists.
  if (XGetWindowProperty(connection.Native(), connection.Root(), connection.atoms().NET_WORKAREA, 0, 4, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const long*>(data);  // x, y, width, height
    // Another program wrote these values: held between 0 and 1048576, they fit an int, and so does
    // an origin plus a width. A negative origin becomes 0.
    const auto held = [](long value) { return int(std::clamp<long>(value, 0, 1 << 20)); };
    area = Bounds(held(values[0]), held(values[1]), held(values[2]), held(values[3]));
  }
  if (data != nullptr) XFree(data);
  return area;
}

void SetStartupId(Connection& connection, Window window, const std::string& id) {
  SetUtf8Property(connection, window, connection.atoms().NET_STARTUP_ID, id);
}

void SetClientIdentity(Connection& connection, Window window) {
  Display* display = connection.Native();
  const Atoms& atoms = connection.atoms();

  // Copies, because XClassHint takes pointers to writable characters; they must live until the
  // call below.
  std::string name = connection.ResourceName();
  std::string cls = connection.ResourceClass();
  XClassHint classHint{name.data(), cls.data()};
  XSetClassHint(display, window, &classHint);

  // Zeroed and one byte longer than gethostname is told, so the name ends in a null even if it was
  // cut short.
  std::array<char, HOST_NAME_MAX + 1> host{};
  if (gethostname(host.data(), host.size() - 1) == 0) {
    char* hostName = host.data();
    XTextProperty text{};
    if (XStringListToTextProperty(&hostName, 1, &text) != 0) {
      XSetWMClientMachine(display, window, &text);
      XFree(text.value);
    }
  }

  // A process id means something only together with the host name set above. It is widened to long
  // because Xlib reads a whole long for a format-32 element.
  long pid = long(getpid());
  XChangeProperty(display, window, atoms.NET_WM_PID, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);

  XWMHints wmHints{};
  wmHints.flags = InputHint | StateHint;
  // Asks the window manager to give the window the keyboard focus itself; WM_TAKE_FOCUS is
  // accordingly not among the protocols below.
  wmHints.input = True;
  wmHints.initial_state = NormalState;
  XSetWMHints(display, window, &wmHints);

  // Each protocol listed is a promise to handle its message: X11Backend::Dispatch answers the
  // ping, and Translate turns the delete message into a close request for a main window.
  std::array<Atom, 2> protocols{atoms.WM_DELETE_WINDOW, atoms.NET_WM_PING};
  XSetWMProtocols(display, window, protocols.data(), int(protocols.size()));
}

}  // namespace ui::x11
