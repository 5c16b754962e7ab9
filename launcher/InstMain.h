// TMainForm: the base launcher window that every edition window derives from,
// with the handlers behind its hot spots; and the product name it sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/WindowClass.h"
#include "launcher/WindowServices.h"
#include "ui/Form.h"

namespace hotspot {
class THotSpot;
}
namespace ui {
class TImage;
class TLabel;
}  // namespace ui

namespace launcher {

// The product's display name: empty until the base window's creation handler
// sets it; every text that names the product reads it.
extern std::string ProductName;
// What ProductName is set to: the product's display name.
inline constexpr const char* kProductName = "Orvane";

class TMainForm : public ui::TForm {
 public:
  // `windowClass` is the class the window is made as: its chain gives the
  // edition captions.
  TMainForm(ui::TComponent* owner, const WindowServices& services, const WindowClass& windowClass);

  // Published handlers; descriptions bind them by name.
  void FormCreate(ui::TObject* Sender);
  void OrvaneInstallClick(ui::TObject* Sender);
  void TrovelInstallClick(ui::TObject* Sender);
  void NTFerroxClick(ui::TObject* Sender);
  void RDBugInstallClick(ui::TObject* Sender);
  void ISXInstallClick(ui::TObject* Sender);
  void BrowseCDClick(ui::TObject* Sender);
  void OnlineRegClick(ui::TObject* Sender);

  // Enters `cdFolder` (below the launcher's folder, levels separated by "\")
  // and starts `programFile` there, without waiting. The folder stays the
  // current directory afterwards. Throws os::EInOutError, having started
  // nothing and kept the current directory, when the folder cannot be entered;
  // and, the folder entered, when the program cannot be started. The desktop's
  // start-up feedback shows it as `shownName`, or as its file when empty.
  void LaunchFromCD(std::string_view cdFolder, std::string_view programFile,
                    const std::optional<std::vector<std::string>>& commandLine = std::nullopt,
                    std::string_view shownName = {});

  // The keys visit the products from top to bottom, then Register, then Browse.
  std::vector<ui::TControl*> KeyboardOrder() const override;

  // The controls of the description.
  ui::TImage& Temple() const;
  hotspot::THotSpot& Browse() const;
  hotspot::THotSpot& Register() const;
  hotspot::THotSpot& Orvane() const;
  ui::TLabel& Label1() const;

 protected:
  std::string Text(texts::ResourceString id) const { return services_.texts.LoadResString(id); }

 private:
  // The caption of each class of the chain that names one, base first: the
  // last one set is the most derived class's.
  void SetEditionCaptions(const WindowClass& windowClass);

  WindowServices services_;
  const WindowClass& windowClass_;
};

}  // namespace launcher
