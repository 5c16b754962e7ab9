// Starting and stopping the private desktop, and the queries and input that
// the tests use on it.
#include "tests/e2e/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <iostream>
#include <thread>

// Runs a private X desktop for one test: an Xvfb server on a display number it picks itself,
// openbox as window manager, and the programs the test starts there. Construction brings up the
// server, then the manager, and Stop undoes this in reverse; both work on the same connection,
// child process and scratch folder. Queries go over that one Xlib connection and mostly answer
// with an empty or zero value when a window has vanished, which lets WaitUntil poll them until the
// desktop settles. Input goes the other way, through short xdotool runs. The fixture at the end
// builds a desktop before a test and saves a screenshot if the test fails.
extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
// How long WaitUntil sleeps between two checks, so a change may be noticed about this much late.
constexpr auto kPollInterval = 20ms;

// Windows vanish while tests look at them; a failed query must not end the test program.
int IgnoreProtocolError(Display*, XErrorEvent*) { return 0; }

// Collects bytes until a newline, since a pipe may deliver the number in pieces: "9" and then
// "9\n" give "99". The deadline is fixed once, so slow pieces do not extend it. An empty result
// means timeout, error or a closed pipe.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  std::string text;
  const auto deadline = Clock::now() + timeout;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{fd, POLLIN, 0};
    // The time left is checked first because a negative timeout would make poll wait without
    // limit.
    if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) return {};
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Zero bytes mean the write end is closed, as when the server died before reporting.
    if (n <= 0) return {};
    text.append(buffer, std::size_t(n));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

Desktop::Desktop(int width, int height) : width_(width), height_(height) {
  char pattern[] = "/tmp/launcher-e2e-XXXXXX";
  if (mkdtemp(pattern) == nullptr)
    throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  scratch_ = pattern;
  // A destructor does not run for an object whose constructor threw, so a half-started desktop has
  // to be taken down here.
  try {
    StartServer();
    StartWindowManager();
  } catch (...) {
    Stop();
    throw;
  }
}

Desktop::~Desktop() { Stop(); }

// Each step checks for or tolerates what is already gone, so this also works after a partial
// start, after KillServer or a second time. Clients go before the connection and the server, and
// the scratch folder goes last because the server's log lies in it.
void Desktop::Stop() {
  programs_.clear();  // kills what the test left running
  windowManager_.reset();
  if (display_ != nullptr) XCloseDisplay(display_);
  display_ = nullptr;
  if (server_ > 0) {
    kill(server_, SIGTERM);
    int status = 0;
    // Waiting reaps the child and makes sure the server has ended before its folder is removed.
    waitpid(server_, &status, 0);
    server_ = -1;
  }
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
  scratch_.clear();
}

void Desktop::StartServer() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // Only the write end goes to the server, which writes its display number there.
  fcntl(fds[1], F_SETFD, 0);
  const std::string log = scratch_ + "/xvfb.log";
  const std::string screen = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
  const std::string fd = std::to_string(fds[1]);
  // With -displayfd the server chooses a free number, so several desktops can run side by side.
  // With -noreset it keeps its state when its last client disconnects.
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                        "-nolisten", "tcp", "-noreset", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0644);
  // The actions run in order, so standard error joins the log just opened, sharing its file
  // offset; two separate opens would overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Our copy of the write end must be closed before reading, or a server that dies early would
  // leave the pipe open and the read would last the full timeout.
  close(fds[1]);
  if (failed != 0) {
    close(fds[0]);
    // The process id is unspecified after a failed spawn, and Stop sends a signal to any value
    // above zero.
    server_ = -1;
    throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(failed));
  }
  const std::string number = ReadDisplayNumber(fds[0], kPatience);
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not report its display; see " + log);
  displayName_ = ":" + number;

  // The handler holds for the whole process. Xlib's default one would exit on the first protocol
  // error.
  XSetErrorHandler(IgnoreProtocolError);
  display_ = XOpenDisplay(displayName_.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to Xvfb on " + displayName_);
}

void Desktop::StopWindowManager() {
  windowManager_.reset();
  // The server lets the next one in only once it has seen this one go.
  const Atom selection = Intern("WM_S" + std::to_string(DefaultScreen(display_)));
  // On screen 0 the selection is WM_S0. The server resets its owner to None once the owner's
  // connection closes.
  WaitUntil([&] { return XGetSelectionOwner(display_, selection) == None; });
  // Root window properties outlast the client that set them; left here, ClientWindows would still
  // list the old manager's windows.
  for (const char* name : {"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST"})
    XDeleteProperty(display_, DefaultRootWindow(display_), Intern(name));
  XSync(display_, False);
}

std::string Desktop::WindowManagerErrors() { return windowManager_ ? windowManager_->Stderr() : ""; }

// Without `wait` this returns right after the launch, and a window mapped before
// WaitForWindowManager succeeds may stay unmanaged.
void Desktop::StartWindowManager(bool wait) {
  // The window manager's own files go to the scratch folder; it reads the
  // system's default configuration (Alt+F4 closes, and so on).
  windowManager_ = std::make_unique<Program>(
      "openbox", std::vector<std::string>{"--sm-disable"},
      std::vector<std::string>{"DISPLAY=" + displayName_, "XDG_CONFIG_HOME=" + scratch_,
                               "XDG_CACHE_HOME=" + scratch_, "XDG_DATA_HOME=" + scratch_});
  if (wait) WaitForWindowManager();
}

void Desktop::WaitForWindowManager() {
  // The root property names a window that must carry the same property pointing to itself. An id
  // left by a dead manager fails this, as its window is gone and reads as empty.
  const bool ready = WaitUntil([&] {
    const std::vector<long> check = LongProperty(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && LongProperty(Window(check[0]), "_NET_SUPPORTING_WM_CHECK") == check;
  });
  if (!ready)
    throw std::runtime_error("openbox did not take the screen: " + windowManager_->Stderr());
  if (!WaitUntilManaging())
    throw std::runtime_error("openbox took the screen but manages no window: " + windowManager_->Stderr());
}

// SIGSTOP cannot be caught, so windows mapped from now on wait unmanaged until
// ResumeWindowManager. A window manager must have been started.
void Desktop::PauseWindowManager() { windowManager_->Signal(SIGSTOP); }

void Desktop::ResumeWindowManager() { windowManager_->Signal(SIGCONT); }

// Measures the frame with its decorations. One pixel of slack covers rounding: a 301-pixel frame
// on a 1024-pixel screen belongs at 361.5, so 361 and 362 both pass.
bool Desktop::WaitUntilCentred(Window window) {
  return WaitUntil([&] {
    const ScreenRect frame = FrameBounds(window);
    return std::abs(frame.x - (Width() - frame.width) / 2) <= 1 &&
           std::abs(frame.y - (Height() - frame.height) / 2) <= 1;
  });
}

bool Desktop::WaitUntilManaging() {
  // openbox announces itself before its start-up is over, and a window mapped
  // in that gap is never managed: its map request is lost. A probe window
  // managed (it gets WM_STATE) and then gone from the client list shows the
  // manager is at work; a probe whose request was lost is replaced.
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XMapWindow(display_, probe);
    XFlush(display_);
    const bool managed = WaitUntil([&] { return !LongProperty(probe, "WM_STATE").empty(); }, 1s);
    XDestroyWindow(display_, probe);
    XFlush(display_);
    if (managed) {
      // Waiting for the probe to leave the list keeps it out of what a test later reads from
      // ClientWindows.
      return WaitUntil([&] {
        const std::vector<Window> clients = ClientWindows();
        return std::find(clients.begin(), clients.end(), probe) == clients.end();
      });
    }
  }
  return false;
}

// The desktop owns the program. The reference stays valid when more are started, because the
// vector holds pointers, and ends when Stop clears them.
Program& Desktop::Start(const std::string& path, const std::vector<std::string>& args,
                        std::vector<std::string> environment) {
  environment.push_back("DISPLAY=" + displayName_);
  // This desktop's X server, even when the tests run inside a Wayland session.
  environment.push_back("WAYLAND_DISPLAY=");
  programs_.push_back(std::make_unique<Program>(path, args, environment));
  return *programs_.back();
}

// The condition is checked before the deadline, so it runs at least once even with a zero timeout,
// and once more after the last sleep. It may run many times and must bear repeating.
bool Desktop::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

// False creates a missing atom, so a property no client has set yet reads as absent rather than
// failing on its name.
unsigned long Desktop::Intern(const std::string& name) { return XInternAtom(display_, name.c_str(), False); }

// Empty when the window is gone, the property is missing or its items are not 32 bits wide; the
// polling callers take that as "not yet".
std::vector<long> Desktop::LongProperty(Window window, const std::string& name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(display_, window, Intern(name), 0, 1L << 20, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    // Xlib widens the 32-bit values to long with their sign; they are cardinals.
    const auto* longs = reinterpret_cast<const long*>(data);
    // Where long has 64 bits, 0xFFFFFFFF arrives as -1 and is stored as 4294967295.
    for (unsigned long i = 0; i < count; ++i) values.push_back(long(std::uint32_t(longs[i])));
  }
  if (data != nullptr) XFree(data);
  return values;
}

std::vector<std::string> Desktop::AtomProperty(Window window, const std::string& name) {
  std::vector<std::string> names;
  for (long atom : LongProperty(window, name)) {
    char* atomName = XGetAtomName(display_, Atom(atom));
    names.emplace_back(atomName ? atomName : "");
    if (atomName) XFree(atomName);
  }
  return names;
}

std::string Desktop::TextProperty(Window window, const std::string& name) {
  XTextProperty property{};
  if (XGetTextProperty(display_, window, &property, Intern(name)) == 0 || property.value == nullptr)
    return {};
  std::string text;
  char** list = nullptr;
  int count = 0;
  // A positive result counts characters that could not be converted, so the text is still used;
  // errors are negative.
  if (Xutf8TextPropertyToTextList(display_, &property, &list, &count) >= Success && count > 0)
    text = list[0];
  if (list != nullptr) XFreeStringList(list);
  XFree(property.value);
  return text;
}

std::vector<std::string> Desktop::WmClass(Window window) {
  XClassHint hint{};
  if (XGetClassHint(display_, window, &hint) == 0) return {};
  std::vector<std::string> names{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
  XFree(hint.res_name);
  XFree(hint.res_class);
  return names;
}

std::optional<Window> Desktop::TransientFor(Window window) {
  Window owner = 0;
  if (XGetTransientForHint(display_, window, &owner) == 0) return std::nullopt;
  return owner;
}

// Holds only windows the manager has taken on. Override-redirect ones, such as menus, are found
// through WindowsOf.
std::vector<Window> Desktop::ClientWindows() {
  std::vector<Window> windows;
  for (long w : LongProperty(DefaultRootWindow(display_), "_NET_CLIENT_LIST")) windows.push_back(Window(w));
  return windows;
}

// IsViewable requires the ancestors to be mapped too, so a client in an unmapped frame does not
// count; being covered by another window makes no difference.
bool Desktop::IsOnScreen(Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display_, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

// The program must set _NET_WM_PID. If several of its windows match in one pass, the last in the
// client list wins.
std::optional<Window> Desktop::WaitForWindow(pid_t pid, std::chrono::milliseconds timeout) {
  std::optional<Window> found;
  WaitUntil([&] {
    for (Window w : ClientWindows()) {
      const std::vector<long> owner = LongProperty(w, "_NET_WM_PID");
      if (!owner.empty() && owner[0] == pid && IsOnScreen(w)) found = w;
    }
    return found.has_value();
  }, timeout);
  return found;
}

// Walks the whole tree, since a manager puts client windows inside frames and the root's children
// alone would miss them. Parents come before their children.
std::vector<Window> Desktop::WindowsOf(pid_t pid) {
  std::vector<Window> found;
  std::function<void(Window)> visit = [&](Window parent) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0) return;
    for (unsigned i = 0; i < count; ++i) {
      const std::vector<long> owner = LongProperty(children[i], "_NET_WM_PID");
      if (!owner.empty() && owner[0] == pid) found.push_back(children[i]);
      visit(children[i]);
    }
    if (children != nullptr) XFree(children);
  };
  visit(DefaultRootWindow(display_));
  return found;
}

std::optional<Window> Desktop::FindViewable(pid_t pid, const std::string& type) {
  for (Window w : WindowsOf(pid)) {
    // Only the first type counts, as a window lists its types in order of preference.
    const std::vector<std::string> types = AtomProperty(w, "_NET_WM_WINDOW_TYPE");
    if (!types.empty() && types[0] == type && IsOnScreen(w)) return w;
  }
  return std::nullopt;
}

// Looks at direct children of the root only, where unmanaged windows sit, and at those of any
// process.
std::vector<Window> Desktop::ViewableTooltips() {
  std::vector<Window> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
    return found;
  for (unsigned i = 0; i < count; ++i) {
    const std::vector<std::string> types = AtomProperty(children[i], "_NET_WM_WINDOW_TYPE");
    if (!types.empty() && types[0] == "_NET_WM_WINDOW_TYPE_TOOLTIP" && IsOnScreen(children[i]))
      found.push_back(children[i]);
  }
  if (children != nullptr) XFree(children);
  return found;
}

ScreenRect Desktop::ClientBounds(Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return {};
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which is usually a frame. A client at
  // (1, 20) inside a borderless frame at (100, 50) comes out at (101, 70).
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

ScreenRect Desktop::FrameBounds(Window window) {
  Window current = window;
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, current, &root, &parent, &children, &count) == 0) return {};
    if (children != nullptr) XFree(children);
    // The ancestor directly below the root is the frame; an unmanaged window is its own.
    if (parent == root) break;
    current = parent;
  }
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, current, &attributes);
  // X leaves the border out of a window's size: 300 wide with a border of 1 covers 302.
  const int border = attributes.border_width;
  return {attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border};
}

std::optional<Window> Desktop::FocusedWindow() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // These two are special values, not windows that could be queried.
  if (focus == None || focus == PointerRoot) return std::nullopt;
  return focus;
}

// Blue is in the lowest byte, unlike ui::TColor. A failed read gives 0, the same as black.
std::uint32_t Desktop::PixelAt(int x, int y) {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const std::uint32_t pixel = std::uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

bool Desktop::WaitForPixel(int x, int y, std::uint32_t rgb, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return PixelAt(x, y) == rgb; }, timeout);
}

// Size first, then pixels, so two shapes compare with ==; a 16 x 16 pointer gives 258 values. The
// position is left out, so moving alone changes nothing.
std::vector<unsigned long> Desktop::PointerShape() {
  XFixesCursorImage* image = XFixesGetCursorImage(display_);
  if (image == nullptr) return {};
  std::vector<unsigned long> shape{image->width, image->height};
  shape.insert(shape.end(), image->pixels, image->pixels + image->width * image->height);
  XFree(image);
  return shape;
}

bool Desktop::SaveScreenshot(const std::string& path) {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, unsigned(width_),
                            unsigned(height_), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  auto* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) row[x] = std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
  }
  // cairo must be told that its pixels were written directly, before it reads them.
  cairo_surface_mark_dirty(surface);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  XDestroyImage(image);
  return written;
}

// Waits for xdotool to finish, so successive inputs keep their order. A failure marks the test
// failed but lets it run on.
void Desktop::RunXdotool(const std::vector<std::string>& args) {
  Program xdotool("xdotool", args, {"DISPLAY=" + displayName_});
  const std::optional<int> status = xdotool.WaitForExit();
  if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    ADD_FAILURE() << "xdotool failed: " << xdotool.Stderr();
}

void Desktop::MovePointer(int x, int y) {
  // With --sync xdotool returns only after the pointer has moved, so a following click lands in
  // the new place.
  RunXdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}
void Desktop::ButtonDown(int button) { RunXdotool({"mousedown", std::to_string(button)}); }
void Desktop::ButtonUp(int button) { RunXdotool({"mouseup", std::to_string(button)}); }
void Desktop::Click(int button) { RunXdotool({"click", std::to_string(button)}); }
void Desktop::Key(const std::string& keys) { RunXdotool({"key", keys}); }

// Ends the server without a shutdown and leaves the programs in place, so a test can watch them
// lose their display. Queries need the connection and cannot be used afterwards.
void Desktop::KillServer() {
  // Our own connection goes first: its loss must not end the test program.
  if (display_ != nullptr) XCloseDisplay(display_);
  display_ = nullptr;
  if (server_ > 0) {
    kill(server_, SIGKILL);
    int status = 0;
    waitpid(server_, &status, 0);
    server_ = -1;
  }
}

void DesktopTest::SetUp() { desktop_ = std::make_unique<Desktop>(width_, height_); }

// The screenshot must come before the reset. It is skipped if the desktop was not built or
// KillServer closed the connection.
void DesktopTest::TearDown() {
  if (HasFailure() && desktop_ && desktop_->X() != nullptr) {
    const char* folder = std::getenv("LAUNCHER_TEST_ARTIFACTS");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (folder != nullptr && info != nullptr) {
      std::error_code ignored;
      std::filesystem::create_directories(folder, ignored);
      std::string name = std::string(info->test_suite_name()) + "." + info->name();
      // Names of parameterized tests contain slashes, which would act as folders: "A/B.C/0"
      // becomes "A_B.C_0".
      for (char& c : name)
        if (c == '/') c = '_';
      const std::string path = std::string(folder) + "/" + name + ".png";
      if (desktop_->SaveScreenshot(path)) std::cerr << "screenshot: " << path << "\n";
    }
  }
  desktop_.reset();
}

}  // namespace e2e
