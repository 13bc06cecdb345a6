// The component model: ownership and freeing order, names unique in their
// owner without regard to case, and free notifications.
#include "classes/ClassInfo.h"
#include "classes/Component.h"
#include "classes/Published.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One log shared by all watchers, so that the order of events across several components can be
// compared; SetUp empties it for each test.
std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

// Logs its freeing and every removal it is told of; can hold one reference
// that it asks to be told about.
class TWatcher : public TComponent {
public:
    TWatcher(TComponent* owner, const std::string& name) : TComponent(owner) { SetName(name); }
    ~TWatcher() override { Events().push_back("free " + Name()); }

    // Keeps the pointer and asks to be told when the target goes. Only one target is remembered: a
    // second call replaces the pointer but does not withdraw the first request.
    void Watch(TComponent* target)
    {
        m_target = target;
        target->FreeNotification(this);
    }
    TComponent* Target() const { return m_target; }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation != TOperation::opRemove)
            return;
        // The name is read while the component that is going can still give it; the reference is
        // dropped right after, so Target() does not dangle.
        Events().push_back(Name() + " told of " + component->Name());
        if (component == m_target)
            m_target = nullptr;
    }

private:
    TComponent* m_target = nullptr;
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { Events().clear(); }
};

// Tries to set the name and returns the error message, or "(accepted)" if there was none, in which
// case the component keeps the new name. Exceptions other than EComponentError pass through and
// fail the test.
std::string NameFailure(TComponent& component, const std::string& name)
{
    try {
        component.SetName(name);
    } catch (const EComponentError& e) {
        return e.Message();
    }
    return "(accepted)";
}

} // namespace

TEST_F(ComponentTest, OwnedComponentsAreFreedLastCreatedFirst)
{
    auto* owner = new TComponent(nullptr);
    new TWatcher(owner, "A");
    auto* b = new TWatcher(owner, "B");
    new TWatcher(b, "B1");
    new TWatcher(owner, "C");
    Free(owner);
    // B1 belongs to B and so goes before B logs its own freeing, which is why B can still be told
    // of it. An owner hears of a part after that part's "free" entry. The outermost owner is a
    // plain TComponent and logs nothing.
    EXPECT_EQ(Events(), (std::vector<std::string>{"free C", "free B1", "B told of B1", "free B", "free A"}));
}

TEST_F(ComponentTest, AFreedComponentLeavesItsOwnerAndItsName)
{
    TComponent owner(nullptr);
    auto* a = new TWatcher(&owner, "A");
    auto* b = new TWatcher(&owner, "B");
    Free(a);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    EXPECT_EQ(owner.FindComponent("a"), nullptr);
    // The new component is left to the owner, like B.
    EXPECT_NO_THROW(new TWatcher(&owner, "A")) << "the name is free again";
}

TEST_F(ComponentTest, NamesAreUniqueInTheOwnerWithoutRegardToCase)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    first->SetName("Button1");
    auto* second = new TComponent(&owner);
    EXPECT_EQ(NameFailure(*second, "BUTTON1"), "A component named BUTTON1 already exists");
    // A refused name leaves the old one in place, here the empty name of a new component.
    EXPECT_EQ(second->Name(), "");
    EXPECT_EQ(owner.FindComponent("button1"), first);

    // The search for a clash must leave out the component itself, or a change of case in its own
    // name would be refused.
    EXPECT_EQ(NameFailure(*first, "BUTTON1"), "(accepted)") << "a new case of its own name";
    EXPECT_EQ(owner.FindComponent("Button1"), first);
    first->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("button1"), nullptr);
    EXPECT_EQ(NameFailure(*second, "Button1"), "(accepted)") << "the old name is free after a rename";

    TComponent stray(nullptr);
    EXPECT_EQ(NameFailure(stray, "Renamed"), "(accepted)") << "names are unique per owner only";
}

// The clash must be found before anything is linked: the outside component stays without an owner,
// and the owner's count and lookup are as before.
TEST_F(ComponentTest, InsertingAClashingNameLeavesBothUntouched)
{
    TComponent owner(nullptr);
    auto* inside = new TComponent(&owner);
    inside->SetName("Grid");
    TComponent outside(nullptr);
    outside.SetName("grid");
    EXPECT_THROW(owner.InsertComponent(&outside), EComponentError);
    EXPECT_EQ(outside.Owner(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.FindComponent("GRID"), inside);
}

TEST_F(ComponentTest, OnlyIdentifiersAreNames)
{
    struct TCase {
        std::string name;
        bool valid;
    };
    // The empty name is valid and stands for an unnamed component. Digits are accepted after the
    // first character only, and the last entry is a letter outside ASCII, written as its two UTF-8
    // bytes.
    const TCase cases[] = {
        {"A", true},   {"_hidden", true}, {"Panel1", true}, {"", true},  {"1Panel", false},
        {"a b", false}, {"a.b", false},   {"a-b", false},   {"\xc3\xa9", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("'" + c.name + "'");
        TComponent component(nullptr);
        std::string result = NameFailure(component, c.name);
        if (c.valid)
            EXPECT_EQ(result, "(accepted)");
        else
            EXPECT_EQ(result, "'" + c.name + "' is not a valid component name");
    }
}

TEST_F(ComponentTest, FreeNotificationTellsWhoeverAsked)
{
    TComponent owner(nullptr);
    auto* target = new TWatcher(&owner, "Target");
    auto* watcher = new TWatcher(nullptr, "Watcher");
    watcher->Watch(target);
    Free(target);
    EXPECT_EQ(watcher->Target(), nullptr);
    // Someone who asked is told before the target logs its freeing, whereas an owner is told after
    // it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Watcher told of Target", "free Target"}));
    Free(watcher);
}

TEST_F(ComponentTest, FreeNotificationGoesAwayWithEitherSide)
{
    // The watcher goes first: freeing the target afterwards must not reach it.
    auto* target = new TWatcher(nullptr, "Target");
    auto* watcher = new TWatcher(nullptr, "Watcher");
    watcher->Watch(target);
    Free(watcher);
    // Drops the "free Watcher" entry, so that the comparison below sees only what freeing the
    // target causes.
    Events().clear();
    Free(target);
    EXPECT_EQ(Events(), std::vector<std::string>{"free Target"});

    // Removed on request.
    target = new TWatcher(nullptr, "Target");
    watcher = new TWatcher(nullptr, "Watcher");
    watcher->Watch(target);
    // Here the watcher is still alive when the target goes, so its silence is due to the withdrawn
    // request alone.
    target->RemoveFreeNotification(watcher);
    Events().clear();
    Free(target);
    EXPECT_EQ(Events(), std::vector<std::string>{"free Target"});
    Free(watcher);
}

TEST_F(ComponentTest, SiblingsThatWatchEachOtherAreFreedSafely)
{
    auto* owner = new TComponent(nullptr);
    auto* first = new TWatcher(owner, "First");
    auto* second = new TWatcher(owner, "Second");
    first->Watch(second);
    second->Watch(first);
    Free(owner);
    // Second was created last and goes first, and First drops its reference on being told. When
    // First goes in turn, its request list must no longer hold Second, which has already been
    // freed.
    EXPECT_EQ(Events(), (std::vector<std::string>{"First told of Second", "free Second", "free First"}));
}

TEST_F(ComponentTest, TheOwnerIsToldWhenAnOwnedComponentGoes)
{
    auto* owner = new TWatcher(nullptr, "Owner");
    auto* part = new TComponent(owner);
    part->SetName("Part");
    Free(part);
    // The owner never asked for a notification; owning the part is enough. Part is a plain
    // TComponent, so its freeing adds no entry of its own.
    EXPECT_EQ(Events(), std::vector<std::string>{"Owner told of Part"});
    Free(owner);
}
