// TForm: the keyboard's choice among its controls, shared with the pointer.
#include <algorithm>
#include <utility>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui {

std::vector<TControl*> TForm::KeyboardOrder() const {
  std::vector<TControl*> order;
  for (TControl* c : controls_)
    if (c->TabStop() && c->Visible() && c->Enabled()) order.push_back(c);
  return order;
}

bool TForm::CanChoose(const TControl* control) const { return IndexOfChoice(control) >= 0; }

int TForm::IndexOfChoice(const TControl* control) const {
  if (!control) return -1;
  const std::vector<TControl*> order = KeyboardOrder();
  const auto found = std::ranges::find(order, control);
  return found == order.end() ? -1 : int(found - order.begin());
}

TControl* TForm::ChoiceAt(int index) const {
  const std::vector<TControl*> order = KeyboardOrder();
  return index >= 0 && std::size_t(index) < order.size() ? order[std::size_t(index)] : nullptr;
}

void TForm::SetChoice(TControl* control) {
  if (control == choice_) return;
  TControl* old = std::exchange(choice_, control);
  if (old) old->ChoiceLost();
  if (control) control->ChoiceGained();
  ChoiceMoved();
}

void TForm::MoveChoice(bool forward) {
  const std::vector<TControl*> order = KeyboardOrder();
  if (order.empty()) return;
  const auto found = std::ranges::find(order, choice_);
  const std::size_t n = order.size();
  std::size_t next = forward ? 0 : n - 1;
  if (found != order.end()) {
    const auto at = std::size_t(found - order.begin());
    next = forward ? (at + 1) % n : (at + n - 1) % n;
  }
  SetChoice(order[next]);
}

void TForm::ActOnChoice(TControl* control) {
  // What a click would reach: a control of this form that the keys may choose.
  if (!CanChoose(control) || !control->ControlStyle().Contains(TControlStyleFlag::csClickEvents)) return;
  control->Click();
}

// The pointer lights what it enters, so the choice goes where it goes; the
// control it enters lights itself, the old choice is told to go dark.
void TForm::PointerEntered(TControl* control) {
  if (control->TabStop() && control != choice_) {
    TControl* old = std::exchange(choice_, CanChoose(control) ? control : nullptr);
    if (old) old->ChoiceLost();
    ChoiceMoved();
  }
  ControlMouseEnter(control);
}

void TForm::PointerLeft(TControl* control) {
  if (control == choice_) {
    // The pointer takes its light away, and nothing is chosen: the next key
    // starts afresh rather than from a place no longer shown.
    choice_ = nullptr;
    ChoiceMoved();
  }
  ControlMouseLeave(control);
}

void TForm::ChoiceMoved() {
  MoveFocusMark();
  if (native_) native_->ChoiceChanged(IndexOfChoice(choice_));
}

std::vector<WindowChoice> TForm::Choices() const {
  std::vector<WindowChoice> choices;
  for (const TControl* c : KeyboardOrder()) choices.push_back({c->Caption(), c->Hint(), c->BoundsRect()});
  return choices;
}

int TForm::CurrentChoice() const { return IndexOfChoice(choice_); }

std::vector<WindowText> TForm::Texts() const {
  std::vector<WindowText> texts;
  for (const TControl* c : controls_)
    if (c->Visible() && c->IsLabel() && !c->Caption().empty())
      texts.push_back({c->Caption(), c->BoundsRect()});
  return texts;
}

}  // namespace ui
