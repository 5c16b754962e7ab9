// How long the launcher takes from its start to its first complete picture on
// screen, against a minimal Xlib program that shows a window of the same size
// with the same background picture (startup_reference), both started on one
// private desktop in the same run.
//
// Each iteration starts the program, finds its window as the server creates
// it, and takes snapshots of it until they have not changed for a while: the
// time is that of the first snapshot that already showed the final picture.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "bench/startup/PrivateDesktop.h"
#include "bench/RatioReporter.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The launcher's client area, which the reference copies.
constexpr int kWidth = 657;
constexpr int kHeight = 335;
// A picture unchanged this long is the final one.
constexpr std::chrono::milliseconds kSettled(300);
constexpr std::chrono::seconds kPatience(15);

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

class Watcher {
 public:
  explicit Watcher(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    if (!display_) throw std::runtime_error("cannot open " + displayName);
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, True);
  }
  ~Watcher() { XCloseDisplay(display_); }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  // Seconds from `start` to the first snapshot that showed the final picture
  // of the next top-level window of the launcher's size; nothing when none came.
  std::optional<double> TimeToFinalPicture(Clock::time_point start) {
    const std::optional<Window> window = NextWindow(start + kPatience);
    if (!window) return std::nullopt;
    std::optional<std::size_t> last;
    Clock::time_point lastChange = Clock::now();
    Clock::time_point firstShowingLast = lastChange;
    while (Clock::now() - lastChange < kSettled) {
      if (Clock::now() - start > kPatience) return std::nullopt;
      const std::optional<std::size_t> shot = Snapshot(*window);
      const Clock::time_point taken = Clock::now();
      if (shot != last) {
        last = shot;
        lastChange = taken;
        firstShowingLast = taken;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!last) return std::nullopt;  // never viewable
    return std::chrono::duration<double>(firstShowingLast - start).count();
  }

 private:
  std::optional<Window> NextWindow(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        const XCreateWindowEvent& created = event.xcreatewindow;
        if (event.type == CreateNotify && !created.override_redirect && created.width == kWidth &&
            created.height == kHeight)
          return created.window;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
  }

  // A checksum of what the window shows; nothing while it is not viewable.
  std::optional<std::size_t> Snapshot(Window window) {
    XImage* image = XGetImage(display_, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    const std::size_t sum = std::hash<std::string_view>{}(
        std::string_view(image->data, std::size_t(image->bytes_per_line) * std::size_t(image->height)));
    XDestroyImage(image);
    return sum;
  }

  Display* display_;
};

PrivateDesktop& Desktop() {
  static PrivateDesktop desktop;
  return desktop;
}

void StartRepeatedly(benchmark::State& state, const std::vector<std::string>& argv) {
  Watcher watcher(Desktop().DisplayName());
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = Desktop().Start(argv);
    const std::optional<double> seconds = watcher.TimeToFinalPicture(start);
    PrivateDesktop::Stop(pid);
    if (!seconds) {
      state.SkipWithError("the window never showed a settled picture");
      return;
    }
    state.SetIterationTime(*seconds);
  }
}

void BM_StartReference(benchmark::State& state) {
  StartRepeatedly(state, {STARTUP_REFERENCE, std::to_string(kWidth), std::to_string(kHeight), BACKGROUND_PICTURE});
}

void BM_StartLauncher(benchmark::State& state) { StartRepeatedly(state, {LAUNCHER_PROGRAM}); }

// Few starts, each a whole process: enough for a median-like mean on a busy machine.
BENCHMARK(BM_StartReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_StartLauncher)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  if (!reporter.HasAll({"BM_StartReference/iterations:9/manual_time", "BM_StartLauncher/iterations:9/manual_time"}))
    return 0;
  const double reference = reporter.At("BM_StartReference/iterations:9/manual_time");
  const double launcher = reporter.At("BM_StartLauncher/iterations:9/manual_time");
  std::printf("\nstart to first complete picture: launcher %.1f ms, %.2f x the minimal Xlib program\n",
              launcher / 1e6, launcher / reference);
  return 0;
}
