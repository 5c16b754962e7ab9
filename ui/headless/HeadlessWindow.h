// HeadlessWindow: an in-memory window of the headless back-end that records
// what the widget layer asks of it.
#pragma once

#include <string>
#include <vector>

#include "ui/display/Backend.h"

namespace ui {

class HeadlessBackend;

class HeadlessWindow final : public NativeWindow {
 public:
  // Reports the back-end's screen scale.
  HeadlessWindow(HeadlessBackend& backend, const WindowSettings& settings, WindowClient& client);
  // Drops the window's pending events and its records in the back-end.
  ~HeadlessWindow() override;

  void SetCaption(const std::string& utf8) override { settings_.caption = utf8; }
  void SetClientSize(int width, int height) override;
  void Show(ShowPlacement placement) override;
  void Hide() override { shown_ = false; }
  void Present(const TRect& rect) override { presented_.push_back(rect); }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  void ChoiceChanged(int index) override { choicesTold_.push_back(index); }
  ScaleFactor Scale() const override { return scale_; }
  void SetScale(ScaleFactor scale) { scale_ = scale; }

  // The settings it was created with, caption and client size kept current.
  const WindowSettings& Settings() const { return settings_; }
  bool Shown() const { return shown_; }
  int ShowCount() const { return showCount_; }
  ShowPlacement Placement() const { return placement_; }
  // Top-left corner of the client area on the (virtual) screen.
  TPoint ScreenOrigin() const { return origin_; }
  TCursor Cursor() const { return cursor_; }
  const std::vector<TRect>& Presented() const { return presented_; }
  void ClearPresented() { presented_.clear(); }
  WindowClient& Client() const { return client_; }
  // Every choice the form told the window of, in order (-1: none).
  const std::vector<int>& ChoicesTold() const { return choicesTold_; }

 private:
  HeadlessBackend& backend_;
  WindowSettings settings_;
  WindowClient& client_;
  ScaleFactor scale_;
  bool shown_ = false;
  int showCount_ = 0;
  ShowPlacement placement_ = ShowPlacement::Default;
  TPoint origin_;
  TCursor cursor_ = TCursor::crDefault;
  std::vector<TRect> presented_;
  std::vector<int> choicesTold_;
};

}  // namespace ui
