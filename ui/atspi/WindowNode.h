// A window as a frame named by its caption, and its choices as push buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/atspi/AccessibleNode.h"
#include "ui/atspi/AtspiBridge.h"

namespace ui::atspi {

class AccessibleTree;
class ChoiceNode;

class WindowNode final : public AccessibleNode {
 public:
  WindowNode(const AtkLibrary& atk, AccessibleNode& application, BridgedWindow& window, AccessibleTree& tree);
  ~WindowNode() override;

  BridgedWindow& Window() const { return window_; }

  const char* Name() override;
  AtkRole Role() const override { return ATK_ROLE_FRAME; }
  AccessibleNode* Parent() const override { return &application_; }
  int IndexInParent() const override;
  int ChildCount() override;
  AccessibleNode* Child(int index) override;
  void AddStates(AtkStateSet* states) override;
  std::optional<TRect> ScreenBounds() const override { return window_.ScreenBounds(); }

  // Choice `index` as the window's client describes it now; an empty one
  // when there is no such choice any more.
  WindowChoice ChoiceAt(int index) const;
  bool IsCurrent(int index) const { return window_.Client().CurrentChoice() == index; }
  void Request(ChoiceRequest::Kind kind, int choice);
  // Tells screen readers that the focus left `from` for `to` (-1: none).
  void FocusMoved(int from, int to);
  int Focused() const { return focused_; }

 private:
  AccessibleNode& application_;
  BridgedWindow& window_;
  AccessibleTree& tree_;
  std::string name_;
  std::vector<std::unique_ptr<ChoiceNode>> choices_;  // made when first asked for
  int focused_ = -1;                                  // as last told to screen readers
};

}  // namespace ui::atspi
