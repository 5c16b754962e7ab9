// HeadlessWindow: keeps its settings current and tells its back-end when it goes.
#include "ui/headless/HeadlessWindow.h"

#include <algorithm>

#include "ui/headless/HeadlessBackend.h"

namespace ui {

HeadlessWindow::~HeadlessWindow() { backend_.Forget(this); }

// The scale is read once here; a later SetScale on the back-end reaches only windows created after
// it.
HeadlessWindow::HeadlessWindow(HeadlessBackend& backend, const WindowSettings& settings, WindowClient& client)
    : backend_(backend), settings_(settings), client_(client), scale_(backend.ScreenScale()) {}

void HeadlessWindow::SetClientSize(int width, int height) {
  settings_.clientWidth = width;
  settings_.clientHeight = height;
}

void HeadlessWindow::Show(ShowPlacement placement) {
  shown_ = true;
  ++showCount_;
  placement_ = placement;
  // Centres the client area: 400 x 300 gives (440, 362). A window larger than the screen starts at
  // 0, and other placements leave the origin as it was.
  if (placement == ShowPlacement::ScreenCenter)
    origin_ = {std::max(0, (HeadlessBackend::kScreenSize.cx - settings_.clientWidth) / 2),
               std::max(0, (HeadlessBackend::kScreenSize.cy - settings_.clientHeight) / 2)};
}

}  // namespace ui
