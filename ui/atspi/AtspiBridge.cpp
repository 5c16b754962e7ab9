#include "ui/atspi/AtspiBridge.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ui/atspi/AccessibleTree.h"
#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"
#include "ui/atspi/GlibWait.h"

namespace ui::atspi {
namespace {

// AT_SPI_BUS_ADDRESS while the bridge starts, which it reads before any
// other way of finding the bus; as it was afterwards, so that the programs
// we start inherit nothing of ours.
class BusAddressForBridge {
 public:
  explicit BusAddressForBridge(const std::string& address) {
    if (const char* previous = std::getenv(kName)) previous_ = previous;
    setenv(kName, address.c_str(), 1);
  }
  ~BusAddressForBridge() {
    if (previous_)
      setenv(kName, previous_->c_str(), 1);
    else
      unsetenv(kName);
  }
  BusAddressForBridge(const BusAddressForBridge&) = delete;
  BusAddressForBridge& operator=(const BusAddressForBridge&) = delete;

 private:
  static constexpr const char* kName = "AT_SPI_BUS_ADDRESS";
  std::optional<std::string> previous_;
};

}  // namespace

std::unique_ptr<AtspiBridge> AtspiBridge::Start(const std::string& programName,
                                                const std::string& busAddress) {
  const AtkLibrary* atk = AtkLibrary::Load();
  if (atk == nullptr) return nullptr;
  auto tree = std::make_unique<AccessibleTree>(*atk, programName);
  SetApplicationRoot(*atk, tree->Root());
  auto wait = std::make_unique<GlibWait>(*atk);
  // The bridge registers the application with the desktop's registry; it
  // fails only without an accessibility bus, and then we are as without it.
  // Told the bus that has just answered, it asks the session bus nothing
  // more: asking without a limit is what it would do.
  const BusAddressForBridge address(busAddress);
  if (atk->atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
    SetApplicationRoot(*atk, nullptr);
    return nullptr;
  }
  return std::unique_ptr<AtspiBridge>(new AtspiBridge(std::move(tree), std::move(wait)));
}

namespace {

// Long enough for the desktop's registry to have told screen readers of us.
constexpr std::chrono::milliseconds kRetellActiveAfter(1000);

}  // namespace

AtspiBridge::AtspiBridge(std::unique_ptr<AccessibleTree> tree, std::unique_ptr<GlibWait> wait)
    : tree_(std::move(tree)),
      wait_(std::move(wait)),
      retellActiveAt_(std::chrono::steady_clock::now() + kRetellActiveAfter) {}

AtspiBridge::~AtspiBridge() = default;

void AtspiBridge::SetTexts(const ui::AccessibleTexts& texts) {
  tree_->SetApplicationName(texts.applicationName);
  SetNodeTexts(texts);
}

void AtspiBridge::AddWindow(BridgedWindow& window) {
  tree_->AddWindow(window);
}

void AtspiBridge::RemoveWindow(BridgedWindow& window) {
  tree_->RemoveWindow(window);
}

void AtspiBridge::ChoiceChanged(BridgedWindow& window, int choice) {
  tree_->ChoiceChanged(window, choice);
}

void AtspiBridge::AlertOpened(BridgedAlert& alert, BridgedWindow* owner) {
  tree_->AlertOpened(alert, owner);
}

void AtspiBridge::AlertClosed(BridgedAlert& alert) {
  tree_->AlertClosed(alert);
}

void AtspiBridge::FocusChanged(BridgedWindow& window, bool focused) {
  tree_->FocusChanged(window, focused);
}

bool AtspiBridge::KeyHeard(const KeyStroke& key) {
  AtkKeyEventStruct event{};
  event.type = key.press ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  event.state = key.modifiers;
  event.keyval = key.keysym;
  event.length = gint(key.text.size());
  // The listeners only read it.
  event.string = const_cast<gchar*>(key.text.c_str());
  event.keycode = guint16(key.keycode);
  event.timestamp = key.time;
  return OfferKey(event);
}

void AtspiBridge::PrepareWait(std::vector<pollfd>& fds, int& timeoutMs) {
  wait_->Prepare(fds, timeoutMs);
  if (!retellActiveAt_) return;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*retellActiveAt_ - std::chrono::steady_clock::now());
  const int leftMs = int(std::max<long long>(0, left.count()));
  if (timeoutMs < 0 || leftMs < timeoutMs) timeoutMs = leftMs;
}

void AtspiBridge::FinishWait(const std::vector<pollfd>& fds) {
  wait_->Finish(fds);
  if (retellActiveAt_ && std::chrono::steady_clock::now() >= *retellActiveAt_) {
    retellActiveAt_.reset();
    tree_->RetellActive();
  }
}

std::optional<ChoiceRequest> AtspiBridge::TakeRequest() {
  return tree_->TakeRequest();
}

}  // namespace ui::atspi
