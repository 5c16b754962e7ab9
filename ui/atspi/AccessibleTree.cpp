/*
 * Keeps the application's accessible children in step with the program's windows and error box,
 * and announces each change on the root object. The windows come first in the child order and the
 * open error box last, and the indexes sent with the signals rely on that. Windows and alerts are
 * recognised by their address, so a call about an unknown one does nothing. Action requests wait
 * in a queue that TakeRequest empties from the front, and removing a window also drops its
 * requests.
 */
#include "ui/atspi/AccessibleTree.h"

#include <algorithm>
#include <utility>

#include "ui/atspi/AlertNode.h"
#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"
#include "ui/atspi/WindowNode.h"

namespace ui::atspi {

// The application: named by the program, its children the main windows and
// the error box while it is open.
class AccessibleTree::ApplicationNode final : public AccessibleNode {
 public:
  // Creating this first node also registers the toolkit types, through RegisteredTypes.
  ApplicationNode(const AtkLibrary& atk, std::string name)
      : AccessibleNode(atk, RegisteredTypes(atk).plain), name_(std::move(name)) {}

  const char* Name() override { return name_.c_str(); }
  AtkRole Role() const override { return ATK_ROLE_APPLICATION; }
  AccessibleNode* Parent() const override { return nullptr; }
  int IndexInParent() const override { return -1; }
  int ChildCount() override { return int(windows_.size()) + (alert_ ? 1 : 0); }
  AccessibleNode* Child(int index) override {
    if (index >= 0 && std::size_t(index) < windows_.size()) return windows_[std::size_t(index)].get();
    // With two windows and an open box, index 2 gives the box and 3 gives null. A negative index
    // turns into a huge unsigned number and also gives null.
    return std::size_t(index) == windows_.size() ? alert_.get() : nullptr;
  }
  void AddStates(AtkStateSet*) override {}

  void SetName(std::string name) { name_ = std::move(name); }
  std::vector<std::unique_ptr<WindowNode>>& Windows() { return windows_; }
  std::unique_ptr<AlertNode>& Alert() { return alert_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<WindowNode>> windows_;
  std::unique_ptr<AlertNode> alert_;
};

AccessibleTree::AccessibleTree(const AtkLibrary& atk, std::string programName)
    : atk_(atk), application_(std::make_unique<ApplicationNode>(atk, std::move(programName))) {}

// Defined here, where ApplicationNode is a complete type, as unique_ptr needs to delete it.
AccessibleTree::~AccessibleTree() = default;

AtkObject* AccessibleTree::Root() const {
  return application_->Object();
}

void AccessibleTree::SetApplicationName(const std::string& name) {
  // An empty name keeps the one given before.
  if (name.empty()) return;
  application_->SetName(name);
  atk_.g_object_notify(&Root()->parent, "accessible-name");
}

void AccessibleTree::AddWindow(BridgedWindow& window) {
  auto& windows = application_->Windows();
  windows.push_back(std::make_unique<WindowNode>(atk_, *application_, window, *this));
  // Sent after the node is in the list, so a listener that asks for the child at this index finds
  // it.
  atk_.g_signal_emit_by_name(Root(), "children-changed::add", guint(windows.size() - 1),
                             windows.back()->Object());
}

void AccessibleTree::AlertOpened(BridgedAlert& alert, BridgedWindow* owner) {
  // There is one error box at a time. The earlier one is closed before owner_ is set, because
  // AlertClosed uncovers the old owner and clears owner_.
  if (application_->Alert()) AlertClosed(application_->Alert()->Alert());
  owner_ = owner ? Find(*owner) : nullptr;
  if (owner_) owner_->SetCovered(true);
  auto& node = application_->Alert();
  node = std::make_unique<AlertNode>(atk_, *application_, alert);
  // The box is already counted here: with two windows ChildCount is 3 and the index is 2.
  atk_.g_signal_emit_by_name(Root(), "children-changed::add", guint(application_->ChildCount() - 1),
                             node->Object());
  node->SetActive(true);
}

void AccessibleTree::AlertClosed(BridgedAlert& alert) {
  auto& node = application_->Alert();
  // A late call about a box that has already been replaced must not close the current one.
  if (!node || &node->Alert() != &alert) return;
  // Deactivated while it is still a child, so the event comes from an object that is still in the
  // tree.
  node->SetActive(false);
  std::unique_ptr<AlertNode> gone = std::move(node);
  // The move has emptied the slot, so the count now equals the index the box had: 2 with two
  // windows.
  atk_.g_signal_emit_by_name(Root(), "children-changed::remove", guint(application_->ChildCount()),
                             gone->Object());
  if (WindowNode* owner = std::exchange(owner_, nullptr)) owner->SetCovered(false);
}

void AccessibleTree::RemoveWindow(BridgedWindow& window) {
  auto& windows = application_->Windows();
  const auto found = std::find_if(windows.begin(), windows.end(),
                                  [&](const auto& node) { return &node->Window() == &window; });
  if (found == windows.end()) return;
  // Held until the function ends, because the signal below still needs the object after the list
  // entry is erased.
  std::unique_ptr<WindowNode> gone = std::move(*found);
  const auto index = guint(found - windows.begin());
  windows.erase(found);
  // Otherwise AlertClosed would later uncover a node that has been destroyed.
  if (owner_ == gone.get()) owner_ = nullptr;
  atk_.g_signal_emit_by_name(Root(), "children-changed::remove", index, gone->Object());
  // Its actions still waiting would name a window that is no more.
  std::erase_if(requests_, [&](const ChoiceRequest& request) { return request.window == &window; });
}

void AccessibleTree::ChoiceChanged(BridgedWindow& window, int choice) {
  if (WindowNode* node = Find(window)) node->ChoiceChanged(choice);
}

void AccessibleTree::RetellActive() {
  if (auto& alert = application_->Alert()) alert->RetellActive();
  for (const auto& node : application_->Windows()) node->RetellActive();
}

void AccessibleTree::FocusChanged(BridgedWindow& window, bool focused) {
  if (WindowNode* node = Find(window)) node->SetInputFocus(focused);
}

std::optional<ChoiceRequest> AccessibleTree::TakeRequest() {
  if (requests_.empty()) return std::nullopt;
  const ChoiceRequest request = requests_.front();
  requests_.pop_front();
  return request;
}

// Returns null for a window that was not added or is already removed; the callers test for it.
WindowNode* AccessibleTree::Find(BridgedWindow& window) const {
  for (const auto& node : application_->Windows())
    if (&node->Window() == &window) return node.get();
  return nullptr;
}

}  // namespace ui::atspi
