// TForm: a top-level window of the application. It holds its controls in
// back-to-front order, paints them into a back buffer and shows that buffer
// through a native window from the back-end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Component.h"
#include "ui/FormHost.h"
#include "ui/base/Font.h"
#include "ui/base/Set.h"
#include "ui/base/Types.h"
#include "ui/display/Backend.h"
#include "ui/graphics/Region.h"
#include "ui/graphics/Surface.h"

namespace ui {

class TControl;
class TIcon;
struct TFormClass;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };

// The controls under a point: the front-most visible one, and the front-most
// visible one that is enabled (a disabled control lets presses through).
struct ControlsAtPoint {
  TControl* front = nullptr;
  TControl* frontEnabled = nullptr;
};

// The host of a component made with `owner`: the first owner that is a host,
// or the host of the first owner that is a form; null when there is none.
FormHost* FindFormHost(TComponent* owner);

class TForm : public TComponent, public WindowClient {
 public:
  // The form's host is found through `owner` (FindFormHost).
  explicit TForm(TComponent* owner);
  // Frees the controls first (they still see a whole form), then the window.
  ~TForm() override;

  // The class record the form was created from (TApplication::CreateForm); null otherwise.
  const TFormClass* FormClass() const { return formClass_; }
  // What made the form; null for a form without one, which gets no window.
  FormHost* Host() const { return host_; }

  // --- properties ---
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientWidth(int width) { SetClientSize(width, clientHeight_); }
  void SetClientHeight(int height) { SetClientSize(clientWidth_, height); }
  void SetClientSize(int width, int height);
  TRect ClientRect() const { return {0, 0, clientWidth_, clientHeight_}; }

  // The outer frame's position and size: stored, never used (the window
  // manager places and frames the window; the client size is what counts).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { left_ = left; }
  void SetTop(int top) { top_ = top; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Changes reach every control whose ParentFont is true.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  // Frame settings, read when the native window is created.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // Stored only: sizes are pixels whatever the desktop's font size (the
  // screen's density is another matter: see Scale).
  bool Scaled() const { return scaled_; }
  void SetScaled(bool scaled) { scaled_ = scaled; }
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }
  // Followed by every control whose ParentShowHint is true.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint) { showHint_ = showHint; }
  const TIcon* Icon() const { return icon_.get(); }
  void SetIcon(std::unique_ptr<TIcon> icon);

  // Raised once by TApplication::CreateForm, after the window descriptions.
  TNotifyEvent OnCreate;

  // The scale the form is drawn at: every size, position and font height of
  // the form and its controls is its designed value times Scale(), rounded. It follows the native window's
  // Scale() when the window is made and when the window says it changed; 1 until then.
  ScaleFactor Scale() const { return scale_; }
  void SetScale(ScaleFactor scale);

  // --- controls ---
  // Back to front: each control draws above the ones before it.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // The controls whose bounds hold `p` (client coordinates), in one search.
  ControlsAtPoint ControlsAt(TPoint p) const;
  // Changes whenever a control is added, removed, moved, resized, shown,
  // hidden, enabled or disabled: what ControlsAt returns may then differ.
  unsigned LayoutGeneration() const { return layoutGeneration_; }

  // --- the keyboard's choice ---
  // The controls the keyboard may choose (visible, enabled, TabStop), in the
  // order the keys visit them: by default the controls' order.
  virtual std::vector<TControl*> KeyboardOrder() const;
  // The lit choice: chosen by a key, or the choosable control the pointer
  // entered last, until it leaves. Null when none is.
  TControl* Choice() const { return choice_; }
  // Makes `control` (one of KeyboardOrder, or null) the choice: the old one
  // hears ChoiceLost, the new one ChoiceGained.
  void SetChoice(TControl* control);
  // The next (or previous) control of KeyboardOrder after the choice,
  // wrapping; the first (or last) when there is none.
  void MoveChoice(bool forward);
  // Acts on `control` exactly as a click on it does.
  void ActOnChoice(TControl* control);
  // The control at `index` of KeyboardOrder; null outside it.
  TControl* ChoiceAt(int index) const;

  // The keyboard's mark: a frame just outside the choice, in
  // FocusMarkColor, from when a key moves the choice until the pointer
  // moves, so that the pointer's window looks as it always did.
  void ShowFocusMark(bool shown);
  bool FocusMarkShown() const { return focusMarkShown_; }
  TColor FocusMarkColor() const { return focusMarkColor_; }
  void SetFocusMarkColor(TColor color) { focusMarkColor_ = color; }

  // WindowClient: the choices as the back-end sees them.
  std::vector<WindowChoice> Choices() const override;
  int CurrentChoice() const override;
  std::vector<WindowText> Texts() const override;

  // --- native window ---
  // Main: the application's main window. Hidden: created, never shown.
  WindowKind Kind() const { return kind_; }
  void SetKind(WindowKind kind) { kind_ = kind; }
  // Creates the native window through the host's back-end if there is none,
  // and takes on its scale.
  void HandleNeeded();
  bool HandleAllocated() const { return native_ != nullptr; }
  NativeWindow* Handle() const { return native_.get(); }
  // Paints what is invalid and maps the window (a Hidden form stays unmapped).
  void Show();
  void Hide();
  bool Showing() const { return showing_; }

  // --- painting ---
  // Marks `rect` (client coordinates) for the next paint cycle; ignored until
  // the native window exists.
  void InvalidateRect(const TRect& rect);
  void Invalidate() { InvalidateRect(ClientRect()); }
  bool HasInvalidArea() const;
  // The paint cycle: fills the invalid area with Color except under opaque
  // controls, paints every visible control that meets it, back to front,
  // clipped, then presents the damaged rectangles when the window is shown.
  // When a control's paint throws, the area is still invalid afterwards.
  void PaintInvalidArea();
  // The same paint, at once, for `rect` alone, which is then presented: the
  // rest of the invalid area waits for the next cycle.
  void RepaintRect(const TRect& rect);

  // The back buffer (opaque pixels, client size), created on first use.
  graphics::Surface* BackBuffer() override;
  // Changes whenever the back buffer is replaced (a new client size).
  unsigned BackBufferGeneration() const { return bufferGeneration_; }

 protected:
  // A control of this form reports that the pointer entered or left it.
  virtual void ControlMouseEnter(TControl* /*control*/) {}
  virtual void ControlMouseLeave(TControl* /*control*/) {}

 private:
  friend class TControl;
  friend class TApplication;

  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The pointer entered or left `control`: the choice follows the pointer.
  void PointerEntered(TControl* control);
  void PointerLeft(TControl* control);
  bool CanChoose(const TControl* control) const;
  int IndexOfChoice(const TControl* control) const;
  void ChoiceMoved();
  // The frame's outer edge around the choice, its width Scale(); empty when
  // no mark is to be drawn.
  TRect FocusMarkRect() const;
  // Repaints where the mark was and where it is to be.
  void MoveFocusMark();
  void PaintFocusMark(graphics::Surface& surface, const TRect& rect);
  void LayoutChanged() { ++layoutGeneration_; }
  void FontChanged();
  void ReleaseBackBuffer();
  void PaintArea(const graphics::Region& area);
  void PaintRect(graphics::Surface& surface, const TRect& rect);
  void PresentPending();

  const TFormClass* formClass_ = nullptr;
  FormHost* host_ = nullptr;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::string caption_;
  TColor color_ = clBtnFace;
  TFont font_;
  TCursor cursor_ = TCursor::crDefault;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  TPosition position_ = TPosition::poDesigned;
  bool scaled_ = true;
  bool ctl3D_ = true;
  bool showHint_ = false;
  ScaleFactor scale_;
  std::unique_ptr<TIcon> icon_;
  std::vector<TControl*> controls_;
  unsigned layoutGeneration_ = 0;
  TControl* choice_ = nullptr;
  bool focusMarkShown_ = false;
  TColor focusMarkColor_ = clYellow;
  TRect focusMarkDrawn_;  // where the mark was last asked to be painted
  WindowKind kind_ = WindowKind::Main;
  bool showing_ = false;
  bool shownOnce_ = false;

  std::unique_ptr<graphics::Surface> backBuffer_;
  unsigned bufferGeneration_ = 1;
  graphics::Region invalid_;         // waiting for the paint cycle
  graphics::Region pendingPresent_;  // painted, not yet on screen
  // Declared last so the window goes before the buffer it copies from.
  std::unique_ptr<NativeWindow> native_;
};

}  // namespace ui
