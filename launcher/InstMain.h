// TMainForm: the base launcher window that every edition window derives from,
// with the handlers behind its hot spots; and the product name it sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"
#include "ui/FormClass.h"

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

class TMainForm : public ui::TForm {
 public:
  static const ui::TFormClass Class;
  explicit TMainForm(ui::TComponent* owner);

  // Published handlers; descriptions bind them by name.
  void FormCreate(ui::TObject* Sender);
  void OrvaneInstallClick(ui::TObject* Sender);
  void TrovelInstallClick(ui::TObject* Sender);
  void NTFerroxClick(ui::TObject* Sender);
  void RDBugInstallClick(ui::TObject* Sender);
  void ISXInstallClick(ui::TObject* Sender);
  void BrowseCDClick(ui::TObject* Sender);
  void OnlineRegClick(ui::TObject* Sender);

  // Enters `cdFolder` of the disc and starts `programFile` there.
  void LaunchFromCD(std::string_view cdFolder, std::string_view programFile,
                    const std::optional<std::vector<std::string>>& commandLine = std::nullopt);

  // The controls of the description.
  ui::TImage& Temple() const;
  hotspot::THotSpot& Browse() const;
  hotspot::THotSpot& Register() const;
  hotspot::THotSpot& Orvane() const;
  ui::TLabel& Label1() const;
};

}  // namespace launcher
