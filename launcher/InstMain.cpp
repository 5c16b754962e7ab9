#include "launcher/InstMain.h"

#include <algorithm>
#include <utility>

#include "hotspot/HotSpot.h"
#include "launcher/ComponentNamed.h"
#include "launcher/LaunchActions.h"
#include "os/LauncherLocation.h"
#include "ui/Control.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace launcher {

using texts::Format;

namespace {

// The product as the window shows it on the hot spot clicked, without the
// spaces that place it there; empty for a click from anything else.
std::string ShownName(ui::TObject* sender) {
  // The cast also yields null for a null sender, so both cases give an empty name.
  const auto* control = dynamic_cast<const ui::TControl*>(sender);
  if (control == nullptr) return {};
  const std::string& caption = control->Caption();
  const std::size_t first = caption.find_first_not_of(' ');
  // An empty caption or one of spaces only has no name to show.
  if (first == std::string::npos) return {};
  // For "    Orvane", first is 4 and the last non-space is 9, so 9 - 4 + 1 = 6 characters are
  // kept.
  return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ProductName;

TMainForm::TMainForm(ui::TComponent* owner, const WindowServices& services, const WindowClass& windowClass)
    : ui::TForm(owner), services_(services), windowClass_(windowClass) {}

void TMainForm::FormCreate(ui::TObject*) {
  ProductName = kProductName;
  SetCaption(Text(texts::SLauncherCaption));
  Orvane().SetCaption("    " + ProductName);
  Browse().SetHint(
      Format("%s %s %s", {Text(texts::SBrowseHintStart), ProductName, Text(texts::SBrowseHintEnd)}));
  Register().SetHint(
      Format("%s %s %s", {Text(texts::SRegisterHintStart), ProductName, Text(texts::SRegisterHintEnd)}));
  SetEditionCaptions(windowClass_);
}

// Recurses to the base before setting its own caption, so for TENTForm the caption of TPROForm, if
// any, is overwritten by SEntCaption.
void TMainForm::SetEditionCaptions(const WindowClass& windowClass) {
  if (windowClass.Base()) SetEditionCaptions(*windowClass.Base());
  if (windowClass.caption) SetCaption(Format("%s %s", {ProductName, Text(*windowClass.caption)}));
}

void TMainForm::OrvaneInstallClick(ui::TObject* Sender) {
  LaunchFromCD("INSTALL", "Setup.exe", std::nullopt, ShownName(Sender));
}
void TMainForm::TrovelInstallClick(ui::TObject* Sender) {
  LaunchFromCD("Trovel", "trovel.exe", std::nullopt, ShownName(Sender));
}
void TMainForm::NTFerroxClick(ui::TObject* Sender) {
  LaunchFromCD("Ferrox5\\Ferrox", "Setup.exe", std::nullopt, ShownName(Sender));
}
void TMainForm::RDBugInstallClick(ui::TObject* Sender) {
  LaunchFromCD("RDebug", "Setup.exe", std::nullopt, ShownName(Sender));
}
void TMainForm::ISXInstallClick(ui::TObject* Sender) {
  LaunchFromCD("ISXPRESS", "Setupex.exe", std::nullopt, ShownName(Sender));
}
void TMainForm::BrowseCDClick(ui::TObject*) { BrowseCD(services_.os, services_.texts); }
void TMainForm::OnlineRegClick(ui::TObject*) {
  OpenRegistration(services_.os, services_.texts, reinterpret_cast<os::OwnerWindow>(Handle()));
}

void TMainForm::LaunchFromCD(std::string_view cdFolder, std::string_view programFile,
                             const std::optional<std::vector<std::string>>& commandLine,
                             std::string_view shownName) {
  os::OsServices& os = services_.os;
  const os::LauncherLocation location = os::LauncherLocation::Of(os);
  const std::string installerFolder = location.Below(cdFolder);
  // RaiseInOutError throws on every path, so a folder that cannot be entered ends the call before
  // anything is started.
  if (const os::Result<void> entered = os.SetCurrentDirectory(installerFolder); !entered) {
    RaiseInOutError(entered.Error(), services_.texts);
  }
  const std::string programPath = installerFolder + location.Separator() + std::string(programFile);
  // The folder stays the current directory even when the start fails.
  const os::Result<void> started = os.StartProcess(
      programPath, commandLine, {os::ShowMode::Normal, os::StartupFeedback::On, std::string(shownName)});
  if (!started) RaiseInOutError(started.Error(), services_.texts);
}

std::vector<ui::TControl*> TMainForm::KeyboardOrder() const {
  std::vector<ui::TControl*> order = TForm::KeyboardOrder();
  // FindComponent is used here rather than Register() and Browse(), which throw when the control
  // is missing; a null result matches no control, and the order is still built.
  const ui::TComponent* registration = FindComponent("Register");
  const ui::TComponent* browsing = FindComponent("Browse");
  // The products stand in one column; registration and browsing, off to the
  // side, come after them whatever their height.
  const auto rank = [&](const ui::TComponent* c) { return c == registration ? 1 : c == browsing ? 2 : 0; };
  // Pairs compare rank first, then Top: a product at Top 300 gives (0, 300) and precedes Register
  // at Top 40, which gives (1, 40). Controls with equal pairs keep the order TForm gave them.
  std::ranges::stable_sort(order, [&](const ui::TControl* a, const ui::TControl* b) {
    return std::pair(rank(a), a->Top()) < std::pair(rank(b), b->Top());
  });
  return order;
}

// Each accessor looks its control up by name on every call and throws std::logic_error if it is
// absent or of another type, so renaming one in the description means changing the string here.
ui::TImage& TMainForm::Temple() const { return ComponentNamed<ui::TImage>(*this, "Temple"); }
hotspot::THotSpot& TMainForm::Browse() const { return ComponentNamed<hotspot::THotSpot>(*this, "Browse"); }
hotspot::THotSpot& TMainForm::Register() const { return ComponentNamed<hotspot::THotSpot>(*this, "Register"); }
hotspot::THotSpot& TMainForm::Orvane() const { return ComponentNamed<hotspot::THotSpot>(*this, "Orvane"); }
ui::TLabel& TMainForm::Label1() const { return ComponentNamed<ui::TLabel>(*this, "Label1"); }

}  // namespace launcher
