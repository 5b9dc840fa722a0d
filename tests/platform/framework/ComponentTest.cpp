/*
 * Exercises TComponent ownership and naming: an owner destroys the components it owns in reverse
 * order after marking each one csDestroying, a deleted component drops out of its owner's list,
 * and names must be identifiers that are unique among siblings, ignoring case. TProbe logs its own
 * destruction and, through FreeNotification and Notification, clears a non-owning reference when
 * the referenced component goes away. Later tests cover moving components between owners,
 * reordering with SetComponentIndex, the loading state, and the global name registry that forgets
 * a component when it is destroyed.
 */
#include "platform/framework/Component.h"
#include "platform/framework/GlobalComponents.h"
#include "platform/framework/Published.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records its own destruction and clears a non-owning reference when notified.
class TProbe : public TComponent {
  DECLARE_CLASS(TProbe, TComponent)

public:
  TProbe(TComponent* owner, std::string label, std::vector<std::string>* log)
      : TComponent(owner), FLabel(std::move(label)), FLog(log) {}
  // This destructor body runs before TComponent's destructor, so an owner logs its own line,
  // unmarked, before the base class marks and frees the components it owns.
  ~TProbe() override {
    if (FLog) FLog->push_back("destroy " + FLabel + (ComponentState().Contains(csDestroying) ? " marked" : ""));
  }

  TComponent* Buddy() const { return FBuddy; }
  // Registers this probe to hear an opRemove when buddy is destroyed. A null buddy just clears the
  // reference.
  void SetBuddy(TComponent* buddy) {
    FBuddy = buddy;
    if (buddy) buddy->FreeNotification(this);
  }
  // The base handler runs first. The reference is cleared only when its own target is removed.
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FBuddy) FBuddy = nullptr;
  }
  void Loaded() override {
    TComponent::Loaded();
    if (FLog) FLog->push_back("loaded " + FLabel);
  }

private:
  std::string FLabel;
  std::vector<std::string>* FLog;
  TComponent* FBuddy = nullptr;
};

DEFINE_CLASS(TProbe)

}  // namespace

// b1 is owned by b, not by the owner, so the count is 3. The order c, b, b1, a shows the
// last-added going first and b freeing b1 after logging its own line.
TEST(ComponentTest, OwnerDestroysItsComponentsLastFirstAfterMarkingThem) {
  std::vector<std::string> log;
  {
    TProbe owner(nullptr, "owner", &log);
    new TProbe(&owner, "a", &log);
    auto b = new TProbe(&owner, "b", &log);
    new TProbe(b, "b1", &log);
    new TProbe(&owner, "c", &log);
    EXPECT_EQ(owner.ComponentCount(), 3);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"destroy owner", "destroy c marked", "destroy b marked",
                                           "destroy b1 marked", "destroy a marked"}));
}

// Indexes close up after a removal, and any index out of range gives nullptr.
TEST(ComponentTest, DestroyingAnOwnedComponentLeavesItsOwner) {
  TComponent owner(nullptr);
  auto a = new TComponent(&owner);
  auto b = new TComponent(&owner);
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  EXPECT_EQ(owner.Components(1), nullptr);
  EXPECT_EQ(owner.Components(-1), nullptr);
  EXPECT_EQ(b->ComponentIndex(), 0);
}

// Lookup and the duplicate check both ignore case. Renaming the same component to a different case
// is allowed. A leading digit, a space, a dot or a non-ASCII letter makes a name invalid, while a
// leading underscore is fine. An empty name is allowed and is never found.
TEST(ComponentTest, NamesAreIdentifiersUniqueAmongSiblingsIgnoringCase) {
  TComponent owner(nullptr);
  auto first = new TComponent(&owner);
  auto second = new TComponent(&owner);
  first->SetName("Button1");
  EXPECT_EQ(owner.FindComponent("BUTTON1"), first);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  try {
    second->SetName("button1");
    FAIL() << "a duplicate name must be refused";
  } catch (const EComponentError& error) {
    EXPECT_STREQ(error.what(), "A component named button1 already exists");
  }
  first->SetName("BUTTON1");  // the same component may change the letter case of its name
  EXPECT_EQ(first->Name(), "BUTTON1");
  for (const char* bad : {"1abc", "a b", "a.b", "é"}) {
    try {
      second->SetName(bad);
      FAIL() << bad;
    } catch (const EComponentError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + std::string(bad) + "' is not a valid component name");
    }
  }
  second->SetName("_x9");
  second->SetName("");
  EXPECT_EQ(second->Name(), "");
}

// Uniqueness is checked only among components with the same owner, and root has no owner.
TEST(ComponentTest, AComponentWithoutOwnerMayShareANameWithItsOwnComponents) {
  TComponent root(nullptr);
  auto child = new TComponent(&root);
  child->SetName("Same");
  EXPECT_NO_THROW(root.SetName("Same"));
}

TEST(ComponentTest, InsertingANamedComponentChecksTheNewOwnersNames) {
  TComponent owner(nullptr);
  TComponent other(nullptr);
  (new TComponent(&owner))->SetName("Taken");
  auto moving = new TComponent(&other);
  moving->SetName("taken");
  // The failed insert leaves moving with no owner at all, so the test must delete it itself.
  EXPECT_THROW(owner.InsertComponent(moving), EComponentError);
  EXPECT_EQ(moving->Owner(), nullptr);
  delete moving;
}

TEST(ComponentTest, FreeNotificationClearsReferencesEitherWay) {
  TProbe holder(nullptr, "holder", nullptr);
  auto target = new TProbe(nullptr, "target", nullptr);
  holder.SetBuddy(target);
  delete target;
  EXPECT_EQ(holder.Buddy(), nullptr);

  // The referenced component must not notify a holder that is already gone.
  auto shortLived = new TProbe(nullptr, "short", nullptr);
  // Declared after shortLived, so it is destroyed at the end of the test, after shortLived is
  // already gone.
  TProbe survivor(nullptr, "survivor", nullptr);
  shortLived->SetBuddy(&survivor);
  delete shortLived;  // the survivor's later destruction must not reach it
}

// The owner tells all of its components when one of them is removed, so watcher hears even without
// its own free notification.
TEST(ComponentTest, SiblingsHearWhenAnOwnedComponentIsRemoved) {
  TComponent owner(nullptr);
  auto watcher = new TProbe(&owner, "watcher", nullptr);
  auto watched = new TComponent(&owner);
  watcher->SetBuddy(watched);
  watched->RemoveFreeNotification(watcher);  // only the owner's notification is left
  delete watched;
  EXPECT_EQ(watcher->Buddy(), nullptr);
}

// An index past the end moves the component to the last place. A component with no owner has index
// -1.
TEST(ComponentTest, ComponentIndexMovesWithinTheOwner) {
  TComponent owner(nullptr);
  auto a = new TComponent(&owner);
  auto b = new TComponent(&owner);
  auto c = new TComponent(&owner);
  c->SetComponentIndex(0);
  EXPECT_EQ(owner.Components(0), c);
  EXPECT_EQ(owner.Components(1), a);
  a->SetComponentIndex(99);
  EXPECT_EQ(owner.Components(2), a);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(owner.ComponentIndex(), -1);
}

TEST(ComponentTest, RemoveAndInsertMoveOwnership) {
  TComponent first(nullptr);
  TComponent second(nullptr);
  auto moving = new TComponent(&first);
  // InsertComponent takes the component away from its previous owner.
  second.InsertComponent(moving);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(moving->Owner(), &second);
  second.RemoveComponent(moving);
  EXPECT_EQ(moving->Owner(), nullptr);
  delete moving;
}

TEST(ComponentTest, LoadedClearsTheLoadingState) {
  std::vector<std::string> log;
  TProbe probe(nullptr, "p", &log);
  // Loaded clears csLoading, and TProbe's override adds its log line after the base call.
  probe.SetStateFlag(csLoading, true);
  EXPECT_TRUE(probe.ComponentState().Contains(csLoading));
  probe.Loaded();
  EXPECT_FALSE(probe.ComponentState().Contains(csLoading));
  EXPECT_EQ(log.back(), "loaded p");
  probe.SetSubComponent(true);
  EXPECT_TRUE(probe.ComponentStyle().Contains(csSubComponent));
}

// Global lookup ignores case, an empty name finds nothing, and destroying the component removes it
// from the registry.
TEST(GlobalComponentsTest, FindsRegisteredComponentsUntilTheyAreDestroyed) {
  auto form = std::make_unique<TComponent>(nullptr);
  form->SetName("MainForm");
  RegisterGlobalComponent(form.get());
  EXPECT_EQ(FindGlobalComponent("mainform"), form.get());
  EXPECT_EQ(FindGlobalComponent(""), nullptr);
  form.reset();
  EXPECT_EQ(FindGlobalComponent("MainForm"), nullptr);
}
