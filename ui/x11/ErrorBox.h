// The modal error box: a dialog transient for its owner with a stop icon, the
// message and one OK button. The back-end runs the modal loop around it.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "ui/atspi/AtspiBridge.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"
#include "ui/graphics/Surface.h"
#include "ui/graphics/cairo/ErrorBoxPicture.h"
#include "ui/x11/BufferCopier.h"
#include "ui/x11/Connection.h"

namespace ui::x11 {

class X11Window;

class ErrorBox final : public atspi::BridgedAlert {
 public:
  // `owner` may be null: the box is then centred on the screen. Every size
  // of the box, its text's included, is multiplied by `scale`.
  ErrorBox(Connection& connection, const X11Window* owner, const std::string& caption,
           const std::string& message, ScaleFactor scale);
  ~ErrorBox();
  ErrorBox(const ErrorBox&) = delete;
  ErrorBox& operator=(const ErrorBox&) = delete;

  Window Handle() const { return handle_; }
  void Show();
  // Takes an event for the box's window; afterwards Dismissed() tells whether
  // the user closed the box (OK clicked, Enter, Escape, Space, its close box).
  void HandleEvent(const XEvent& event);
  bool Dismissed() const { return dismissed_; }
  // Closes the box as its OK button would: its owner went away.
  void Dismiss() { dismissed_ = true; }

  // BridgedAlert: what screen readers read of the box.
  std::string AccessibleCaption() const override { return caption_; }
  std::string Message() const override { return message_; }
  TRect ScreenBounds() const override;
  TRect MessageBounds() const override { return picture_.TextBox(); }
  TRect ButtonBounds() const override { return picture_.Button(); }
  std::string ButtonCaption() const override { return graphics::ErrorBoxPicture::kButtonCaption; }
  void PressButton() override { Dismiss(); }

 private:
  void Place(const X11Window* owner);
  void Paint();
  void CopyToScreen();
  void SetButtonPressed(bool pressed);
  void HandleKey(const XKeyEvent& key);

  Connection& connection_;
  std::string caption_;
  std::string message_;
  Window handle_ = 0;
  graphics::ErrorBoxPicture picture_;
  std::unique_ptr<graphics::Surface> buffer_;
  std::unique_ptr<BufferCopier> copier_;
  bool buttonHeld_ = false;     // a press began on the button and its release is pending
  bool buttonPressed_ = false;  // drawn sunken: held and the pointer is over the button
  bool dismissed_ = false;
  bool lost_ = false;  // destroyed by another program, which counts as dismissed
};

}  // namespace ui::x11
