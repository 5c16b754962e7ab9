// The error box as an alert named by its caption: its message as a label
// and its button as a push button, which has the focus while it is open.
#pragma once

#include <memory>
#include <string>

#include "ui/atspi/AccessibleNode.h"
#include "ui/atspi/AtspiBridge.h"

namespace ui::atspi {

class AlertNode final : public AccessibleNode {
 public:
  AlertNode(const AtkLibrary& atk, AccessibleNode& application, BridgedAlert& alert);
  ~AlertNode() override;

  BridgedAlert& Alert() const { return alert_; }

  const char* Name() override;
  AtkRole Role() const override { return ATK_ROLE_ALERT; }
  AccessibleNode* Parent() const override { return &application_; }
  int IndexInParent() const override;
  int ChildCount() override { return 2; }
  AccessibleNode* Child(int index) override;
  void AddStates(AtkStateSet* states) override;
  std::optional<TRect> ScreenBounds() const override { return alert_.ScreenBounds(); }

  // Tells screen readers the box became the active window and its button
  // has the focus, or that it is no longer active.
  void SetActive(bool active);
  void RetellActive();

 private:
  class MessageNode;
  class ButtonNode;

  void TellActive();

  AccessibleNode& application_;
  BridgedAlert& alert_;
  std::string name_;
  std::unique_ptr<MessageNode> message_;
  std::unique_ptr<ButtonNode> button_;
  bool active_ = false;
};

}  // namespace ui::atspi
