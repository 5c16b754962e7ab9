// The edition windows without a mouse: the order the keys visit the hot
// spots in, and what Return and Space start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotspot/HotSpot.h"
#include "tests/launcher/LauncherFixture.h"

namespace launcher::testing {
namespace {

// Sends keys to an edition's window and reads back which hot spots are lit and which calls were
// recorded. Start must come before the helpers, as all of them use `window`. Press handles the
// waiting messages before it returns, so its effect can be checked at once. The recorded calls
// pile up from key to key until a test clears them.
class KeyboardTest : public LauncherTest {
 protected:
  void Press(ui::Key key, bool shift = false) {
    backend.PressKey(*window, key, shift);
    app.ProcessMessages();
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const ui::TControl* c : window->KeyboardOrder()) names.push_back(c->Name());
    return names;
  }
  // The names of the hot spots drawn lit.
  std::vector<std::string> Lit() const {
    // Gives all lit hot spots, not the first, so comparing with a single name also proves that no
    // other is lit.
    std::vector<std::string> names;
    for (const ui::TControl* c : window->Controls())
      if (auto* spot = dynamic_cast<const hotspot::THotSpot*>(c); spot && spot->Highlighted())
        names.push_back(spot->Name());
    return names;
  }
};

TEST_F(KeyboardTest, KeysVisitTheProductsTopToBottomThenRegistrationThenBrowsing) {
  Start(TBuildEdition::ebEnterprise);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Orvane", "Trovel", "Ferrox", "LocalFerrox", "RemDebug", "ISX",
                                               "Register", "Browse"}));
}

TEST_F(KeyboardTest, TabReturnStartsOrvaneAndTheNextTabLightsTrovelAlone) {
  Start(TBuildEdition::ebEnterprise);
  Press(ui::Key::Tab);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Orvane"});
  Press(ui::Key::Return);
  EXPECT_EQ(system.calls, (std::vector<std::string>{
                              "cd \"/media/cdrom/INSTALL\"",
                              "start \"/media/cdrom/INSTALL/Setup.exe\" show=1 feedback=on name=\"Orvane\""}));
  Press(ui::Key::Tab);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Trovel"});
  Press(ui::Key::Down);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Ferrox"});
  // Shift+Tab and Up both go back one: from Ferrox to Trovel, then to Orvane.
  Press(ui::Key::Tab, true);
  Press(ui::Key::Up);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Orvane"});
  // Going back from the first hot spot wraps round to the last.
  Press(ui::Key::Up);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Browse"});
  system.calls.clear();
  Press(ui::Key::Space);
  EXPECT_EQ(system.calls, std::vector<std::string>{"run [\"xdg-open\" \"/media/cdrom\"] show=3"});
  EXPECT_TRUE(backend.ErrorBoxes().empty());
}

TEST_F(KeyboardTest, ZarnexsOrvaneCanBeChosenAndDoesNothingAsItsClick) {
  Start(TBuildEdition::ebZarnex);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Orvane", "Register", "Browse"}));
  Press(ui::Key::Tab);
  EXPECT_EQ(Lit(), std::vector<std::string>{"Orvane"});
  Press(ui::Key::Return);
  // Moves on to Register, so Space tries the second hot spot that does nothing. The Tab after the
  // checks reaches Browse.
  Press(ui::Key::Tab);
  Press(ui::Key::Space);
  EXPECT_TRUE(system.calls.empty());
  EXPECT_TRUE(backend.ErrorBoxes().empty());
  Press(ui::Key::Tab);
  Press(ui::Key::Return);
  EXPECT_EQ(system.calls, std::vector<std::string>{"run [\"xdg-open\" \"/media/cdrom\"] show=3"});
}

TEST_F(KeyboardTest, AFailedStartIsReportedAndTheKeysGoOn) {
  system.folderErrors["/media/cdrom/Trovel"] = 2;
  Start(TBuildEdition::ebEnterprise);
  // With nothing lit yet, the first Down lights Orvane and the second Trovel.
  Press(ui::Key::Down);
  Press(ui::Key::Down);
  Press(ui::Key::Return);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].message, "Fichier introuvable.");
  EXPECT_EQ(Lit(), std::vector<std::string>{"Trovel"});
  system.calls.clear();
  Press(ui::Key::Up);
  Press(ui::Key::Return);
  EXPECT_EQ(system.calls.size(), 2u);
  // Still the one box from Trovel: starting Orvane added none.
  EXPECT_EQ(backend.ErrorBoxes().size(), 1u);
}

}  // namespace
}  // namespace launcher::testing
