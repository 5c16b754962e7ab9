// Ownership, removal notifications and the properties controls share.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/Component.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/Application.h"

namespace ui {
namespace {

// Holds a plain reference to another component, as a control holds its image list.
class Referrer : public TComponent {
 public:
  using TComponent::TComponent;
  // Registers with the target so that its end is announced even when the two have different
  // owners. A null target just clears the reference.
  void Refer(TComponent* target) {
    target_ = target;
    if (target) target->FreeNotification(this);
  }
  TComponent* target_ = nullptr;
  int removals = 0;

 protected:
  // Removals of other components arrive here too and are counted, so the pointer is compared
  // before the reference is dropped. The component is on its way out and is used only for its
  // address.
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove) {
      ++removals;
      if (component == target_) target_ = nullptr;
    }
  }
};

TEST(Component, OwnerFreesWhatItOwns) {
  // Counts live instances through a reference to the test's counter, which is therefore declared
  // outside the scope that ends the owner.
  struct Tracked : TComponent {
    Tracked(TComponent* owner, int& alive) : TComponent(owner), alive_(alive) { ++alive_; }
    ~Tracked() override { --alive_; }
    int& alive_;
  };
  int alive = 0;
  {
    TComponent owner(nullptr);
    auto* child = new Tracked(&owner, alive);
    // Owned by child, not by owner, so deleting child takes two instances with it and the count
    // falls from 3 to 1.
    new Tracked(child, alive);
    new Tracked(&owner, alive);
    EXPECT_EQ(alive, 3);
    delete child;  // leaves its owner on the way
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(owner.ComponentCount(), 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(Component, ReferrerLearnsOfTheTargetsEndWhoeverOwnsThem) {
  TComponent ownerA(nullptr);
  TComponent ownerB(nullptr);
  auto* list = new TComponent(&ownerA);
  auto* user = new Referrer(&ownerB);
  user->Refer(list);
  // The two components have no owner in common, so the registration made in Refer is the only way
  // the news can reach user.
  delete list;
  EXPECT_EQ(user->target_, nullptr);

  // The other way round: the referrer goes first, the target must not call it later.
  auto* list2 = new TComponent(&ownerA);
  user->Refer(list2);
  delete user;
  delete list2;
}

TEST(Component, SiblingsHearOfARemovalWithinTheOwner) {
  TComponent owner(nullptr);
  auto* sibling = new Referrer(&owner);
  auto* list = new TComponent(&owner);
  sibling->target_ = list;  // no FreeNotification: the shared owner tells it
  delete list;
  EXPECT_EQ(sibling->target_, nullptr);
}

TEST(Component, NamesAreFoundAndKeptUniqueIgnoringCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("Browse");
  auto* b = new TComponent(&owner);
  EXPECT_EQ(owner.FindComponent("BROWSE"), a);
  EXPECT_THROW(b->SetName("browse"), std::invalid_argument);
  // A refused name leaves the old one in place, here the empty one.
  EXPECT_EQ(b->Name(), "");
}

// Counts the notifications a control receives.
class CountingControl : public TControl {
 public:
  using TControl::TControl;
  int textChanges = 0, fontChanges = 0, resizes = 0;

 protected:
  void TextChanged() override { ++textChanges; }
  void FontChanged() override { ++fontChanges; }
  void Resized() override { ++resizes; }
};

TEST(Control, EqualCaptionChangesNothingAndMovesAreNotResizes) {
  CountingControl c(nullptr);
  c.SetCaption("Parcourir");
  c.SetCaption("Parcourir");
  EXPECT_EQ(c.textChanges, 1);
  c.SetBounds(10, 10, 80, 28);
  c.SetLeft(20);
  c.SetHeight(30);
  // SetBounds gives a new size and SetHeight goes from 28 to 30, which makes two; SetLeft only
  // moves the control.
  EXPECT_EQ(c.resizes, 2);
}

TEST(Control, FontFollowsTheParentUntilItIsChanged) {
  HeadlessBackend backend;
  TApplication app(backend);
  // The application owns the form and the form owns the control, so nothing is deleted by hand.
  // The back-end is declared first and thus outlives them all.
  auto* form = new TForm(&app);
  auto* c = new CountingControl(form);
  c->SetParent(form);

  form->Font().SetName("Verdana");
  EXPECT_EQ(c->Font().Name(), "Verdana");
  EXPECT_TRUE(c->ParentFont());
  EXPECT_EQ(c->fontChanges, 1);

  // Writing to the control's own font cuts the tie to the parent, so the later change to Arial
  // passes it by.
  c->Font().SetHeight(-13);
  EXPECT_FALSE(c->ParentFont());
  EXPECT_EQ(c->fontChanges, 2);
  form->Font().SetName("Arial");
  EXPECT_EQ(c->Font().Name(), "Verdana");

  // Following again takes effect at once: the parent's Arial replaces Verdana and the parent's
  // height replaces -13.
  c->SetParentFont(true);
  EXPECT_EQ(c->Font().Name(), "Arial");
  EXPECT_EQ(c->Font().Height(), form->Font().Height());
}

}  // namespace
}  // namespace ui
