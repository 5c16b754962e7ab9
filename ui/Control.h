// TControl: a control without a window of its own, placed on a form: bounds,
// visibility, caption, font, hint, pointer shape, click event and the
// notifications the application sends it.
#pragma once

#include <string>

#include "ui/Component.h"
#include "ui/base/Font.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/Set.h"
#include "ui/base/Types.h"

namespace ui {

class FormHost;
class TForm;
class MouseDispatcher;

enum class TControlStyleFlag {
  csCaptureMouse,  // a left press captures the pointer until the release
  csClickEvents,   // a press and a release inside raise Click
  csDoubleClicks,  // a second quick press is reported as DblClick
  csOpaque,        // covers its bounds: the form paints no background beneath it
};
using TControlStyle = TSet<TControlStyleFlag>;

class TControl : public TComponent {
 public:
  // The control's host is found through `owner` until it has a parent form.
  explicit TControl(TComponent* owner);
  // Leaves the parent form and tells the host to forget the control.
  ~TControl() override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  // Invalidates the old and the new area; a new size raises Resized.
  virtual void SetBounds(int left, int top, int width, int height);
  // In the parent form's client coordinates.
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  // In the control's own coordinates: 0, 0, Width, Height.
  TRect ClientRect() const { return {0, 0, width_, height_}; }

  TForm* Parent() const { return parent_; }
  // The parent form's host, else the owner's (FindFormHost); null when neither has one.
  FormHost* Host() const { return host_; }
  // Appends the control to the front of `parent`'s controls (null: no parent).
  // With ParentFont the control takes the parent's font at once.
  void SetParent(TForm* parent);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const std::string& Caption() const { return caption_; }
  // A different text raises TextChanged; an equal one changes nothing.
  void SetCaption(const std::string& caption);

  // Any change to the font raises FontChanged and clears ParentFont.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  // True: the font follows the parent form's font (taken at once).
  void SetParentFont(bool parentFont);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  // With ParentShowHint, the parent form's setting; else the control's own.
  bool ShowHint() const;
  // Clears ParentShowHint.
  void SetShowHint(bool showHint);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool parentShowHint) { parentShowHint_ = parentShowHint; }

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  // Stored only: the controls of this system never paint with them.
  TColor Color() const { return color_; }
  void SetColor(TColor color);  // clears ParentColor
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor) { parentColor_ = parentColor; }

  // Whether the keyboard may choose the control (TForm::KeyboardOrder).
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);

  // Whether the control shows a text to read, as a label does: what
  // assistive technologies present as a label.
  virtual bool IsLabel() const { return false; }

  TControlStyle ControlStyle() const { return style_; }
  void SetControlStyle(TControlStyle style) { style_ = style; }

  TNotifyEvent OnClick;

  // The parent form's scale; 1 without a parent.
  ScaleFactor Scale() const;

  // Asks the parent form to repaint the control's bounds in its next paint
  // cycle. Does nothing while hidden, without a parent, or before the parent
  // has its native window.
  void Invalidate();

 protected:
  // The pointer entered / left the control. The base passes the notification
  // on to the parent form, naming the control.
  virtual void MouseEnter();
  virtual void MouseLeave();
  // The keyboard made the control its form's choice / moved the choice away
  // (not the pointer: that is MouseEnter and MouseLeave).
  virtual void ChoiceGained() {}
  virtual void ChoiceLost() {}
  virtual void TextChanged() {}
  virtual void FontChanged() {}
  virtual void Resized() {}
  // Button events in the control's own coordinates.
  virtual void MouseDown(TMouseButton /*button*/, int /*x*/, int /*y*/) {}
  virtual void MouseUp(TMouseButton /*button*/, int /*x*/, int /*y*/) {}
  // Raises OnClick with the control as sender.
  virtual void Click();
  virtual void DblClick() {}
  // The parent form goes from scale `from` to scale `to`: bounds and an own
  // font are brought from one to the other (see Rescale). Controls with other
  // sizes in pixels scale them too.
  virtual void ChangeScale(ScaleFactor to, ScaleFactor from);

  // Draws the control into its parent's back buffer during the paint cycle,
  // clipped to `clip` (parent coordinates, within the bounds). Controls that
  // draw override it; the base draws nothing.
  virtual void PaintClipped(const TRect& clip);

 private:
  friend class TForm;
  friend class MouseDispatcher;

  void ParentFontChanged();  // the parent's font changed or the parent is new
  void SetFontFromParent();
  // Takes the host of the parent form, else the owner's; a host left behind
  // is told to forget the control.
  void FollowHost();

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TForm* parent_ = nullptr;
  FormHost* host_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  TFont font_;
  bool parentFont_ = true;
  bool followingParentFont_ = false;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TCursor cursor_ = TCursor::crDefault;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TControlStyle style_;
  bool tabStop_ = false;
  bool clicked_ = false;  // a left press marked it; the next release may click
};

}  // namespace ui
