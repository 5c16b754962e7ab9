/*
 * Keeps the accessible tree in step with the program's windows and tells the toolkit when one
 * comes or goes. The application node owns one WindowNode per added window, and that list is
 * changed before the signal goes out, so a listener that asks back sees the new state. Requested
 * actions wait in a first-in, first-out queue until TakeRequest hands them out singly; removing a
 * window also drops those still waiting for it.
 */
#include "ui/atspi/AccessibleTree.h"

#include <algorithm>
#include <utility>

#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"
#include "ui/atspi/WindowNode.h"

namespace ui::atspi {

// The application: named by the program, its children the main windows.
class AccessibleTree::ApplicationNode final : public AccessibleNode {
 public:
  ApplicationNode(const AtkLibrary& atk, std::string name)
      : AccessibleNode(atk, RegisteredTypes(atk).plain), name_(std::move(name)) {}

  const char* Name() override { return name_.c_str(); }
  AtkRole Role() const override { return ATK_ROLE_APPLICATION; }
  AccessibleNode* Parent() const override { return nullptr; }
  int IndexInParent() const override { return -1; }
  int ChildCount() override { return int(windows_.size()); }
  AccessibleNode* Child(int index) override {
    return index >= 0 && std::size_t(index) < windows_.size() ? windows_[std::size_t(index)].get() : nullptr;
  }
  void AddStates(AtkStateSet*) override {}

  std::vector<std::unique_ptr<WindowNode>>& Windows() { return windows_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<WindowNode>> windows_;
};

AccessibleTree::AccessibleTree(const AtkLibrary& atk, std::string programName)
    : atk_(atk), application_(std::make_unique<ApplicationNode>(atk, std::move(programName))) {}

// Defined here because destroying the application node needs its complete type, which the header
// only declares.
AccessibleTree::~AccessibleTree() = default;

AtkObject* AccessibleTree::Root() const {
  return application_->Object();
}

void AccessibleTree::AddWindow(BridgedWindow& window) {
  auto& windows = application_->Windows();
  windows.push_back(std::make_unique<WindowNode>(atk_, *application_, window, *this));
  // The signal takes its arguments through a variable argument list, so the index must be passed
  // as exactly a guint. With two windows already present, the new one is announced as index 2.
  atk_.g_signal_emit_by_name(Root(), "children-changed::add", guint(windows.size() - 1),
                             windows.back()->Object());
}

void AccessibleTree::RemoveWindow(BridgedWindow& window) {
  auto& windows = application_->Windows();
  const auto found = std::find_if(windows.begin(), windows.end(),
                                  [&](const auto& node) { return &node->Window() == &window; });
  if (found == windows.end()) return;
  // Keeps the node alive past the erase, since the signal still names its object. The node is
  // destroyed when this call returns.
  std::unique_ptr<WindowNode> gone = std::move(*found);
  const auto index = guint(found - windows.begin());
  windows.erase(found);
  atk_.g_signal_emit_by_name(Root(), "children-changed::remove", index, gone->Object());
  // Its actions still waiting would name a window that is no more.
  std::erase_if(requests_, [&](const ChoiceRequest& request) { return request.window == &window; });
}

void AccessibleTree::ChoiceChanged(BridgedWindow& window, int choice) {
  if (WindowNode* node = Find(window)) node->FocusMoved(node->Focused(), choice);
}

std::optional<ChoiceRequest> AccessibleTree::TakeRequest() {
  if (requests_.empty()) return std::nullopt;
  const ChoiceRequest request = requests_.front();
  requests_.pop_front();
  return request;
}

WindowNode* AccessibleTree::Find(BridgedWindow& window) const {
  for (const auto& node : application_->Windows())
    if (&node->Window() == &window) return node.get();
  return nullptr;
}

}  // namespace ui::atspi
