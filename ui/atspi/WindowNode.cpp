#include "ui/atspi/WindowNode.h"

#include "ui/atspi/AccessibleTree.h"
#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"
#include "ui/display/ChoiceName.h"

namespace ui::atspi {

// One choice: a push button whose one action is its click.
class ChoiceNode final : public AccessibleNode {
 public:
  ChoiceNode(const AtkLibrary& atk, WindowNode& window, int index)
      : AccessibleNode(atk, RegisteredTypes(atk).button), window_(window), index_(index) {}

  const char* Name() override {
    name_ = ChoiceName(window_.ChoiceAt(index_));
    return name_.c_str();
  }
  const char* Description() override {
    description_ = window_.ChoiceAt(index_).hint;
    return description_.c_str();
  }
  AtkRole Role() const override { return ATK_ROLE_PUSH_BUTTON; }
  AccessibleNode* Parent() const override { return &window_; }
  int IndexInParent() const override { return index_; }
  void AddStates(AtkStateSet* states) override {
    for (AtkStateType state :
         {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_FOCUSABLE})
      atk_.atk_state_set_add_state(states, state);
    if (window_.IsCurrent(index_)) atk_.atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  }
  std::optional<TRect> ScreenBounds() const override {
    const TRect window = window_.Window().ScreenBounds();
    const TRect choice = window_.ChoiceAt(index_).bounds;
    const ScaleFactor scale = window_.Window().Scale();
    TRect bounds{scale.Apply(choice.Left), scale.Apply(choice.Top), scale.Apply(choice.Right),
                 scale.Apply(choice.Bottom)};
    OffsetRect(bounds, window.Left, window.Top);
    return bounds;
  }
  bool Act() override {
    window_.Request(ChoiceRequest::Act, index_);
    return true;
  }
  bool TakeFocus() override {
    window_.Request(ChoiceRequest::Choose, index_);
    return true;
  }

 private:
  WindowNode& window_;
  int index_;
  std::string name_;
  std::string description_;
};

WindowNode::WindowNode(const AtkLibrary& atk, AccessibleNode& application, BridgedWindow& window,
                       AccessibleTree& tree)
    : AccessibleNode(atk, RegisteredTypes(atk).component),
      application_(application),
      window_(window),
      tree_(tree) {}

WindowNode::~WindowNode() = default;

const char* WindowNode::Name() {
  name_ = window_.AccessibleCaption();
  return name_.c_str();
}

int WindowNode::IndexInParent() const {
  for (int i = 0; i < application_.ChildCount(); ++i)
    if (application_.Child(i) == this) return i;
  return -1;
}

int WindowNode::ChildCount() {
  return int(window_.Client().Choices().size());
}

AccessibleNode* WindowNode::Child(int index) {
  if (index < 0 || index >= ChildCount()) return nullptr;
  while (int(choices_.size()) <= index)
    choices_.push_back(std::make_unique<ChoiceNode>(atk_, *this, int(choices_.size())));
  return choices_[std::size_t(index)].get();
}

void WindowNode::AddStates(AtkStateSet* states) {
  for (AtkStateType state :
       {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SHOWING, ATK_STATE_ACTIVE})
    atk_.atk_state_set_add_state(states, state);
}

WindowChoice WindowNode::ChoiceAt(int index) const {
  const std::vector<WindowChoice> choices = window_.Client().Choices();
  if (index < 0 || std::size_t(index) >= choices.size()) return {};
  return choices[std::size_t(index)];
}

void WindowNode::Request(ChoiceRequest::Kind kind, int choice) {
  tree_.Request({kind, &window_, choice});
}

void WindowNode::FocusMoved(int from, int to) {
  focused_ = to;
  if (AccessibleNode* left = Child(from))
    atk_.atk_object_notify_state_change(left->Object(), ATK_STATE_FOCUSED, false);
  if (AccessibleNode* chosen = Child(to))
    atk_.atk_object_notify_state_change(chosen->Object(), ATK_STATE_FOCUSED, true);
}

}  // namespace ui::atspi
