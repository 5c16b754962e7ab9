// The accessible tree: the application, its windows, their choices. The
// windows' texts and places are read when a screen reader asks; actions are
// queued for the back-end to hand on.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/atspi/AccessibleNode.h"
#include "ui/atspi/AtspiBridge.h"

namespace ui::atspi {

class WindowNode;

class AccessibleTree {
 public:
  AccessibleTree(const AtkLibrary& atk, std::string programName);
  ~AccessibleTree();
  AccessibleTree(const AccessibleTree&) = delete;
  AccessibleTree& operator=(const AccessibleTree&) = delete;

  AtkObject* Root() const;
  void SetApplicationName(const std::string& name);
  void AddWindow(BridgedWindow& window);
  void RemoveWindow(BridgedWindow& window);
  void ChoiceChanged(BridgedWindow& window, int choice);
  void FocusChanged(BridgedWindow& window, bool focused);
  // Tells again which window is active and what has its focus.
  void RetellActive();
  void AlertOpened(BridgedAlert& alert, BridgedWindow* owner);
  void AlertClosed(BridgedAlert& alert);

  void Request(ChoiceRequest request) { requests_.push_back(request); }
  std::optional<ChoiceRequest> TakeRequest();

 private:
  class ApplicationNode;
  WindowNode* Find(BridgedWindow& window) const;

  const AtkLibrary& atk_;
  std::unique_ptr<ApplicationNode> application_;
  std::deque<ChoiceRequest> requests_;
  WindowNode* owner_ = nullptr;  // of the open error box
};

}  // namespace ui::atspi
