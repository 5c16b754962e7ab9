/*
 * Answers a screen reader's questions about one window and tells it when the window's focus or
 * activity changes. The nodes for labels and choices hold little more than an index: name,
 * description and bounds are read afresh from the window's client at each question, so they follow
 * its changes. Actions go the other way, from a choice's node through the window's node to the
 * tree, as requests. Which choice has the focus and whether the window is active are kept in the
 * window's node, updated first and then announced.
 */
#include "ui/atspi/WindowNode.h"

#include <utility>

#include "ui/atspi/AccessibleTree.h"
#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"
#include "ui/display/ChoiceName.h"

namespace ui::atspi {
namespace {

// A rectangle of the window's client area on the screen: the client's
// layout is in the window's own pixels already, whatever its scale.
TRect OnScreen(const BridgedWindow& window, TRect bounds) {
  // The bounds are a copy, so the client's layout stays untouched: with the client area at 100,50,
  // a choice at 10,20 is reported at 110,70.
  const TRect client = window.ScreenBounds();
  OffsetRect(bounds, client.Left, client.Top);
  return bounds;
}

constexpr AtkStateType kShownStates[] = {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE,
                                         ATK_STATE_SHOWING};

}  // namespace

// One label: its text, where it stands.
class LabelNode final : public AccessibleNode {
 public:
  LabelNode(const AtkLibrary& atk, WindowNode& window, int index)
      : AccessibleNode(atk, RegisteredTypes(atk).component), window_(window), index_(index) {}

  const char* Name() override {
    // The text is kept in a member because the caller gets a bare pointer, which must outlive this
    // call; the next call may invalidate it.
    name_ = window_.TextAt(index_).text;
    return name_.c_str();
  }
  AtkRole Role() const override { return ATK_ROLE_LABEL; }
  AccessibleNode* Parent() const override { return &window_; }
  int IndexInParent() const override { return index_; }
  void AddStates(AtkStateSet* states) override {
    for (AtkStateType state : kShownStates) atk_.atk_state_set_add_state(states, state);
  }
  std::optional<TRect> ScreenBounds() const override {
    return OnScreen(window_.Window(), window_.TextAt(index_).bounds);
  }

 private:
  WindowNode& window_;
  int index_;
  std::string name_;
};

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
  // Must agree with WindowNode::Child, where labels come first: with two labels, choice 0 is child
  // 2.
  int IndexInParent() const override { return window_.TextCount() + index_; }
  void AddStates(AtkStateSet* states) override {
    for (AtkStateType state : kShownStates) atk_.atk_state_set_add_state(states, state);
    atk_.atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    if (window_.IsFocused(index_)) atk_.atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  }
  std::optional<TRect> ScreenBounds() const override {
    return OnScreen(window_.Window(), window_.ChoiceAt(index_).bounds);
  }
  // True means the request was passed on, not that the choice has been acted on yet.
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
    : AccessibleNode(atk, RegisteredTypes(atk).window),
      application_(application),
      window_(window),
      tree_(tree) {
  // Screen readers present the focused object when the window becomes
  // active: the first choice until the keys or the pointer choose another.
  const int current = window_.Client().CurrentChoice();
  // -1 is left for a window without choices: no index matches it in IsFocused, and ChoiceNodeAt
  // gives null for it.
  focused_ = current >= 0 ? current : window_.Client().Choices().empty() ? -1 : 0;
}

// Defined here, where LabelNode and ChoiceNode are complete types, as the unique_ptr members need
// to delete them.
WindowNode::~WindowNode() = default;

const char* WindowNode::Name() {
  name_ = window_.AccessibleCaption();
  return name_.c_str();
}

const char* WindowNode::Description() {
  // What the window is for, in its own words.
  description_.clear();
  for (const WindowText& text : window_.Client().Texts())
    description_ += (description_.empty() ? "" : " ") + text.text;
  return description_.c_str();
}

// Searched for at each call, since a stored position would go stale when the application's
// children change.
int WindowNode::IndexInParent() const {
  for (int i = 0; i < application_.ChildCount(); ++i)
    if (application_.Child(i) == this) return i;
  return -1;
}

int WindowNode::ChildCount() {
  return TextCount() + int(window_.Client().Choices().size());
}

// With two labels and three choices, index 3 is choice 1. Missing nodes are made in order up to
// the one wanted, so a node's place in its vector is its index. Nodes stay when the client's list
// shrinks; the range check then stops handing them out.
AccessibleNode* WindowNode::Child(int index) {
  const int texts = TextCount();
  if (index < 0 || index >= ChildCount()) return nullptr;
  if (index >= texts) return ChoiceNodeAt(index - texts);
  while (int(labels_.size()) <= index)
    labels_.push_back(std::make_unique<LabelNode>(atk_, *this, int(labels_.size())));
  return labels_[std::size_t(index)].get();
}

AccessibleNode* WindowNode::ChoiceNodeAt(int choice) {
  if (choice < 0 || std::size_t(choice) >= window_.Client().Choices().size()) return nullptr;
  while (int(choices_.size()) <= choice)
    choices_.push_back(std::make_unique<ChoiceNode>(atk_, *this, int(choices_.size())));
  return choices_[std::size_t(choice)].get();
}

void WindowNode::AddStates(AtkStateSet* states) {
  for (AtkStateType state : kShownStates) atk_.atk_state_set_add_state(states, state);
  if (active_) atk_.atk_state_set_add_state(states, ATK_STATE_ACTIVE);
}

// A node may be asked about a choice its client has since dropped, hence the range check at each
// call.
WindowChoice WindowNode::ChoiceAt(int index) const {
  const std::vector<WindowChoice> choices = window_.Client().Choices();
  if (index < 0 || std::size_t(index) >= choices.size()) return {};
  return choices[std::size_t(index)];
}

WindowText WindowNode::TextAt(int index) const {
  const std::vector<WindowText> texts = window_.Client().Texts();
  if (index < 0 || std::size_t(index) >= texts.size()) return {};
  return texts[std::size_t(index)];
}

void WindowNode::Request(ChoiceRequest::Kind kind, int choice) {
  tree_.Request({kind, &window_, choice});
}

void WindowNode::ChoiceChanged(int choice) {
  // Nothing lit: the focus stays where it was, as the next key starts afresh
  // from the window, not from nowhere on the screen reader's side.
  if (choice < 0 || choice == focused_) return;
  // Stored before either notification, so that a state query made during them already sees the new
  // focus. The old choice may no longer exist, and then only the gain is told.
  const int from = std::exchange(focused_, choice);
  if (AccessibleNode* left = ChoiceNodeAt(from))
    atk_.atk_object_notify_state_change(left->Object(), ATK_STATE_FOCUSED, false);
  if (AccessibleNode* chosen = ChoiceNodeAt(choice))
    atk_.atk_object_notify_state_change(chosen->Object(), ATK_STATE_FOCUSED, true);
}

void WindowNode::SetInputFocus(bool focused) {
  inputFocus_ = focused;
  UpdateActive();
}

void WindowNode::SetCovered(bool covered) {
  covered_ = covered;
  UpdateActive();
}

// Losing the input focus while a box covers the window tells nothing new, as it was already
// inactive.
void WindowNode::UpdateActive() {
  const bool active = inputFocus_ && !covered_;
  if (active == active_) return;
  active_ = active;
  TellActive();
}

// Goes past the comparison in UpdateActive, which would keep an unchanged state silent.
void WindowNode::RetellActive() {
  if (active_) TellActive();
}

void WindowNode::TellActive() {
  atk_.atk_object_notify_state_change(Object(), ATK_STATE_ACTIVE, active_);
  atk_.g_signal_emit_by_name(Object(), active_ ? "activate" : "deactivate");
  // Then what has the focus in it, which screen readers present after the window.
  if (AccessibleNode* focused = active_ ? ChoiceNodeAt(focused_) : nullptr)
    atk_.atk_object_notify_state_change(focused->Object(), ATK_STATE_FOCUSED, true);
}

}  // namespace ui::atspi
