// A form's native window: shows the form's back buffer and carries the frame
// properties of its WindowSettings.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/atspi/AtspiBridge.h"
#include "ui/display/Backend.h"
#include "ui/x11/BufferCopier.h"
#include "ui/x11/Connection.h"
#include "ui/x11/CorrectionBudget.h"
#include "ui/x11/Monitors.h"
#include "ui/x11/WindowRegistry.h"

namespace ui::x11 {

class X11Window final : public NativeWindow, public atspi::BridgedWindow {
 public:
  // `scale`: what Scale() reports, the scale the form is to be drawn at.
  X11Window(Connection& connection, WindowRegistry& registry, const WindowSettings& settings,
            WindowClient& client, ScaleFactor scale);
  ~X11Window() override;
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  void SetCaption(const std::string& utf8) override;
  void SetClientSize(int width, int height) override;
  void Show(ShowPlacement placement) override;
  void Hide() override;
  void Present(const TRect& rect) override;
  void SetCursor(TCursor cursor) override;
  void ChoiceChanged(int index) override;

  // `action` runs once, right after the window's first map request.
  void OnFirstShow(std::function<void()> action) { onFirstShow_ = std::move(action); }
  // Shows the window to screen readers through `bridge` until it goes.
  void ExposeTo(atspi::AtspiBridge& bridge);
  std::string AccessibleCaption() const override { return settings_.caption; }
  // The window got or lost the keyboard (FocusIn, FocusOut).
  void FocusChanged(bool focused);
  ScaleFactor Scale() const override { return scale_; }

  Window Handle() const { return handle_; }
  WindowKind Kind() const { return settings_.kind; }
  // The form this window shows.
  WindowClient& Client() const override { return client_; }
  // The server exposed `rect`: copies it from the back buffer without
  // flushing (exposures come in batches).
  void Exposed(const TRect& rect);
  // The client area in screen coordinates.
  TRect ScreenBounds() const override;
  // A property of the window changed (PropertyNotify).
  void PropertyChanged(Atom property);
  // The server gave the window this size (ConfigureNotify).
  void Configured(int width, int height);
  // Another program destroyed the window (DestroyNotify): from now on nothing
  // is sent to it, its destruction included.
  void Lost();

 private:
  // Centres the window's frame on the primary monitor (or the one under the
  // pointer, or the whole screen) at its first showing.
  void CenterOnScreen();
  std::optional<TPoint> PointerOnScreen() const;
  void MoveToScreenCenter(const TRect& frame, const std::vector<Monitor>& monitors);
  // Asks the window manager for the frame it will give the window, when it
  // can tell beforehand (_NET_REQUEST_FRAME_EXTENTS).
  void RequestFrameExtents();
  // Its answer: the frame's widths (left, top, right, bottom as a rectangle's
  // fields), or nothing when it was not asked or did not answer in time.
  std::optional<TRect> AwaitFrameExtents();
  bool SizeHintsAreOurs();
  // Whether `budget` allows one more correction; says so on stderr, once, when
  // it runs out.
  bool MayCorrect(CorrectionBudget& budget, const char* what);

  Connection& connection_;
  WindowRegistry& registry_;
  WindowClient& client_;
  WindowSettings settings_;
  ScaleFactor scale_;
  Window handle_ = 0;
  std::unique_ptr<BufferCopier> copier_;
  bool mapped_ = false;
  bool lost_ = false;
  // Until the server first exposes the mapped window, copies would land
  // nowhere: the first exposure brings the whole back buffer.
  bool exposed_ = false;
  bool shownBefore_ = false;
  bool placed_ = false;
  // Centred before the window manager told its frame: centre again once it does.
  bool recenterWhenFramed_ = false;
  std::optional<TimePoint> frameRequestedAt_;
  bool frameAnswered_ = false;  // the answer came before the first showing
  TCursor cursor_ = TCursor::crDefault;
  atspi::AtspiBridge* accessibility_ = nullptr;  // while a screen reader may listen
  bool inputFocus_ = false;
  std::function<void()> onFirstShow_;
  // A fixed window whose size hints or size another program changed takes its
  // own back, unless that has been undone too often in a row.
  CorrectionBudget sizeHintCorrections_;
  CorrectionBudget sizeCorrections_;
};

}  // namespace ui::x11
