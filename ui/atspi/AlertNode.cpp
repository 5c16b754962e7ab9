/*
 * Presents the open error box to screen readers as an alert with two fixed children, the message
 * and the button. Texts and places are fetched from the BridgedAlert at each question, so the
 * alert must outlive its node. The only state kept here is active_, which decides the box's active
 * state and which events TellActive sends.
 */
#include "ui/atspi/AlertNode.h"

#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"

namespace ui::atspi {
namespace {

constexpr AtkStateType kShownStates[] = {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE,
                                         ATK_STATE_SHOWING};

// Moves bounds measured from the box's corner to screen coordinates. With the box at 400, 300, a
// button at 20, 80 ends up at 420, 380.
TRect InBox(const BridgedAlert& alert, TRect bounds) {
  const TRect box = alert.ScreenBounds();
  OffsetRect(bounds, box.Left, box.Top);
  return bounds;
}

}  // namespace

class AlertNode::MessageNode final : public AccessibleNode {
 public:
  MessageNode(const AtkLibrary& atk, AlertNode& box)
      : AccessibleNode(atk, RegisteredTypes(atk).component), box_(box) {}

  const char* Name() override {
    // Kept in a member because the caller receives only a pointer; the next call to Name replaces
    // the text.
    text_ = box_.Alert().Message();
    return text_.c_str();
  }
  AtkRole Role() const override { return ATK_ROLE_LABEL; }
  AccessibleNode* Parent() const override { return &box_; }
  // This and the button's 1 must agree with the order in AlertNode::Child.
  int IndexInParent() const override { return 0; }
  void AddStates(AtkStateSet* states) override {
    for (AtkStateType state : kShownStates) atk_.atk_state_set_add_state(states, state);
  }
  std::optional<TRect> ScreenBounds() const override {
    return InBox(box_.Alert(), box_.Alert().MessageBounds());
  }

 private:
  AlertNode& box_;
  std::string text_;
};

class AlertNode::ButtonNode final : public AccessibleNode {
 public:
  ButtonNode(const AtkLibrary& atk, AlertNode& box)
      : AccessibleNode(atk, RegisteredTypes(atk).button), box_(box) {}

  const char* Name() override {
    caption_ = box_.Alert().ButtonCaption();
    return caption_.c_str();
  }
  AtkRole Role() const override { return ATK_ROLE_PUSH_BUTTON; }
  AccessibleNode* Parent() const override { return &box_; }
  int IndexInParent() const override { return 1; }
  void AddStates(AtkStateSet* states) override {
    for (AtkStateType state : kShownStates) atk_.atk_state_set_add_state(states, state);
    atk_.atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    // Reported whether or not the box is active, as the button is the only thing in it that takes
    // the focus.
    atk_.atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  }
  std::optional<TRect> ScreenBounds() const override {
    return InBox(box_.Alert(), box_.Alert().ButtonBounds());
  }
  bool Act() override {
    box_.Alert().PressButton();
    return true;
  }
  // It is the box's only one and has the focus already.
  bool TakeFocus() override { return true; }

 private:
  AlertNode& box_;
  std::string caption_;
};

// The children receive this box while it is still being built, so their constructors may only
// store the reference.
AlertNode::AlertNode(const AtkLibrary& atk, AccessibleNode& application, BridgedAlert& alert)
    : AccessibleNode(atk, RegisteredTypes(atk).window),
      application_(application),
      alert_(alert),
      message_(std::make_unique<MessageNode>(atk, *this)),
      button_(std::make_unique<ButtonNode>(atk, *this)) {}

// Defined here because the header only declares MessageNode and ButtonNode, and unique_ptr needs
// the complete types to delete them.
AlertNode::~AlertNode() = default;

const char* AlertNode::Name() {
  name_ = alert_.AccessibleCaption();
  return name_.c_str();
}

// Searched for each time, since the box's place shifts as windows come and go. Gives -1 once the
// application no longer lists the box.
int AlertNode::IndexInParent() const {
  for (int i = 0; i < application_.ChildCount(); ++i)
    if (application_.Child(i) == this) return i;
  return -1;
}

AccessibleNode* AlertNode::Child(int index) {
  if (index == 0) return message_.get();
  if (index == 1) return button_.get();
  return nullptr;
}

void AlertNode::AddStates(AtkStateSet* states) {
  for (AtkStateType state : kShownStates) atk_.atk_state_set_add_state(states, state);
  atk_.atk_state_set_add_state(states, ATK_STATE_MODAL);
  if (active_) atk_.atk_state_set_add_state(states, ATK_STATE_ACTIVE);
}

void AlertNode::SetActive(bool active) {
  // Repeating the same state sends no second event.
  if (active == active_) return;
  // Set before the events go out, so that a listener asking for the states in response gets the
  // new ones.
  active_ = active;
  TellActive();
}

void AlertNode::RetellActive() {
  // An inactive box stays silent, so retelling never sends a deactivation.
  if (active_) TellActive();
}

void AlertNode::TellActive() {
  atk_.atk_object_notify_state_change(Object(), ATK_STATE_ACTIVE, active_);
  atk_.g_signal_emit_by_name(Object(), active_ ? "activate" : "deactivate");
  // The focus is told last, after the box is known to be active. No loss of focus is sent on
  // deactivation.
  if (active_) atk_.atk_object_notify_state_change(button_->Object(), ATK_STATE_FOCUSED, true);
}

}  // namespace ui::atspi
