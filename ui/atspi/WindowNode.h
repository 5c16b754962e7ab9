// A window as a frame named by its caption and described by its labels'
// text; its labels as labels and its choices as push buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/atspi/AccessibleNode.h"
#include "ui/atspi/AtspiBridge.h"

namespace ui::atspi {

class AccessibleTree;
class ChoiceNode;
class LabelNode;

class WindowNode final : public AccessibleNode {
 public:
  WindowNode(const AtkLibrary& atk, AccessibleNode& application, BridgedWindow& window, AccessibleTree& tree);
  ~WindowNode() override;

  BridgedWindow& Window() const { return window_; }

  const char* Name() override;
  const char* Description() override;
  AtkRole Role() const override { return ATK_ROLE_FRAME; }
  AccessibleNode* Parent() const override { return &application_; }
  int IndexInParent() const override;
  // The labels first, then the choices.
  int ChildCount() override;
  AccessibleNode* Child(int index) override;
  void AddStates(AtkStateSet* states) override;
  std::optional<TRect> ScreenBounds() const override { return window_.ScreenBounds(); }

  // Choice `index` as the window's client describes it now; an empty one
  // when there is no such choice any more.
  WindowChoice ChoiceAt(int index) const;
  // Label `index` likewise.
  WindowText TextAt(int index) const;
  int TextCount() const { return int(window_.Client().Texts().size()); }
  // Whether choice `index` has the focus screen readers follow. It is the
  // current choice, or the one last current: it stays when the pointer
  // takes the light away, and it is the first choice before any is lit.
  bool IsFocused(int index) const { return index == focused_; }
  void Request(ChoiceRequest::Kind kind, int choice);
  // The window's current choice became `choice` (-1: none).
  void ChoiceChanged(int choice);
  // The window got or lost the input focus.
  void SetInputFocus(bool focused);
  // A box of the program is open over the window (or closed again): the
  // window is not the active one meanwhile.
  void SetCovered(bool covered);
  // Tells screen readers again that the window is active, when it is.
  void RetellActive();

 private:
  AccessibleNode* ChoiceNodeAt(int choice);
  // Tells screen readers that the window became active or stopped being
  // it, once its input focus or cover changed.
  void UpdateActive();
  void TellActive();

  AccessibleNode& application_;
  BridgedWindow& window_;
  AccessibleTree& tree_;
  std::string name_;
  std::string description_;
  std::vector<std::unique_ptr<LabelNode>> labels_;    // made when first asked for
  std::vector<std::unique_ptr<ChoiceNode>> choices_;  // likewise
  int focused_ = -1;                                  // as last told to screen readers
  bool inputFocus_ = false;
  bool covered_ = false;
  bool active_ = false;  // as last told
};

}  // namespace ui::atspi
