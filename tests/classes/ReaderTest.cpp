// The form reader on small test classes: what a good description builds, and
// how every kind of bad one fails without leaving anything behind.
#include "classes/ClassInfo.h"
#include "classes/ClassRegistry.h"
#include "classes/ClassesTexts.h"
#include "classes/Collection.h"
#include "classes/Component.h"
#include "classes/FormBinary.h"
#include "classes/Published.h"
#include "classes/Reader.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;

// A type of its own lets the tests see that the reader keeps the class of an exception thrown by a
// setter and only puts the property path in front of its message.
class ETestSetterError : public Exception {
public:
    using Exception::Exception;
};

// A snapshot taken on entry to Loaded, since the states and references may differ by the time the
// read is over.
struct TLoadedCall {
    std::string name;
    bool loading;
    bool peerResolved;
};

// One log for the whole process, returned by reference so that callers can append to it and clear
// it. The fixture empties it before each test; otherwise entries of an earlier test would break
// the size check.
std::vector<TLoadedCall>& LoadedLog()
{
    static std::vector<TLoadedCall> log;
    return log;
}

class TTestFont : public TPersistent {
public:
    const TClassInfo& ClassType() const override { return Class; }
    int32_t Height() const { return m_height; }
    // The check comes before the assignment, so a refused zero leaves the old height in place. The
    // case "Font.Height = 0" uses this to raise an error from inside a sub-object.
    void SetHeight(int32_t value)
    {
        if (value == 0)
            throw ETestSetterError("A font needs a height");
        m_height = value;
    }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& value) { m_name = value; }
    static const TClassInfo Class;

private:
    int32_t m_height = -11;
    std::string m_name = "MS Sans Serif";
};

class TTestEntry : public TCollectionItem {
public:
    explicit TTestEntry(TCollection& collection) : TCollectionItem(collection) {}
    const TClassInfo& ClassType() const override { return Class; }
    int32_t Value() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }
    // Items are freed with their collection, before any peer they name.
    TComponent* Buddy() const { return m_buddy; }
    void SetBuddy(TComponent* buddy) { m_buddy = buddy; }
    static const TClassInfo Class;

private:
    int32_t m_value = 0;
    TComponent* m_buddy = nullptr;
};

class TTestEntries : public TCollection {
public:
    // The collection makes its own items through this function, which ties each new entry to the
    // collection that asked for it.
    TTestEntries() : TCollection([](TCollection& c) -> TCollectionItem* { return new TTestEntry(c); }) {}
    const TClassInfo& ClassType() const override { return Class; }
    // The cast is unchecked and holds because the factory above creates nothing but TTestEntry
    // objects. The index must be below Count().
    TTestEntry& Entry(int index) const { return static_cast<TTestEntry&>(Items(index)); }
    static const TClassInfo Class;
};

enum class TTestMode { mdOff, mdOn };

class TTestItem : public TComponent {
public:
    explicit TTestItem(TComponent* owner) : TComponent(owner) {}
    const TClassInfo& ClassType() const override { return Class; }

    int32_t Number() const { return m_number; }
    void SetNumber(int32_t value) { m_number = value; }
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& value) { m_text = value; }
    bool Flag() const { return m_flag; }
    void SetFlag(bool value) { m_flag = value; }
    TTestMode Mode() const { return m_mode; }
    void SetMode(TTestMode value) { m_mode = value; }
    int32_t Fragile() const { return 0; }
    // Throws for each value and puts the value into the message, so a test can tell that the
    // stored number reached the setter. The getter exists because the property entry needs both.
    void SetFragile(int32_t value) { throw ETestSetterError("Fragile refuses " + std::to_string(value)); }
    TComponent* Peer() const { return m_peer; }
    // Keeps the free notifications in step with the pointer: the old peer is left before the new
    // one is joined, and either may be null. Without the registration a peer that is freed first
    // could leave m_peer dangling, since Notification would not hear of it.
    void SetPeer(TComponent* peer)
    {
        if (m_peer)
            m_peer->RemoveFreeNotification(this);
        m_peer = peer;
        if (m_peer)
            m_peer->FreeNotification(this);
    }
    TNotifyEvent OnPing() const { return m_onPing; }
    void SetOnPing(const TNotifyEvent& handler) { m_onPing = handler; }
    // The accessor is const but hands out a pointer that can be written through, because the
    // reader fills the existing font in place. The item keeps ownership, and there is no setter
    // that could replace the object. Entries works the same way.
    TTestFont* Font() const { return const_cast<TTestFont*>(&m_font); }
    TTestEntries* Entries() const { return const_cast<TTestEntries*>(&m_entries); }

    void Loaded() override
    {
        // Logged before the inherited call, so the entry shows the loading state as it was on
        // entry, whatever TComponent::Loaded does to it.
        LoadedLog().push_back({Name(), HasState(csLoading), m_peer != nullptr});
        TComponent::Loaded();
    }

    static const TClassInfo Class;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // Only the removal of the current peer matters; notices about other components pass
        // through here too. The field is cleared directly, because SetPeer would call back into
        // the component that is going away.
        if (operation == TOperation::opRemove && component == m_peer)
            m_peer = nullptr;
    }

private:
    int32_t m_number = 0;
    std::string m_text;
    bool m_flag = false;
    TTestMode m_mode = TTestMode::mdOff;
    TComponent* m_peer = nullptr;
    TNotifyEvent m_onPing;
    TTestFont m_font;
    TTestEntries m_entries;
};

// A root with published fields and one published method, as a form has.
class TTestRoot : public TComponent {
public:
    explicit TTestRoot(TComponent* owner) : TComponent(owner) {}
    const TClassInfo& ClassType() const override { return Class; }
    void Loaded() override
    {
        // The root has no Peer property, so the last member is a plain false and says nothing
        // about references.
        LoadedLog().push_back({Name(), HasState(csLoading), false});
        TComponent::Loaded();
    }
    // Keeps each sender, so a test can check that the event reached this instance and which object
    // it passed.
    void Ping(TObject* sender) { pings.push_back(sender); }

    // The reader sets these two by component name through RootFields. They do not own what they
    // point to, and they become null again when the component is freed.
    TTestItem* First = nullptr;
    TTestItem* Second = nullptr;
    std::vector<TObject*> pings;
    static const TClassInfo Class;
};

// The position of a name is its only link to the enumeration, so the order must follow TTestMode:
// "mdOn" is at index 1, the value of TTestMode::mdOn.
constexpr std::string_view ModeNames[] = {"mdOff", "mdOn"};
constexpr TEnumInfo ModeInfo{ModeNames};

const TPropInfo FontProperties[] = {
    IntegerProperty<&TTestFont::Height, &TTestFont::SetHeight>("Height"),
    StringProperty<&TTestFont::Name, &TTestFont::SetName>("Name"),
};
const TPropInfo EntryProperties[] = {
    IntegerProperty<&TTestEntry::Value, &TTestEntry::SetValue>("Value"),
    ComponentProperty<&TTestEntry::Buddy, &TTestEntry::SetBuddy>("Buddy", TComponent::Class),
};
// Peer accepts TComponent::Class rather than the item class, which lets a description name the
// root as a peer as well as another item. Font and Entries are given with a getter alone, since
// the reader changes those objects and does not replace them.
const TPropInfo ItemProperties[] = {
    IntegerProperty<&TTestItem::Number, &TTestItem::SetNumber>("Number"),
    StringProperty<&TTestItem::Text, &TTestItem::SetText>("Text"),
    BooleanProperty<&TTestItem::Flag, &TTestItem::SetFlag>("Flag"),
    EnumProperty<&TTestItem::Mode, &TTestItem::SetMode>("Mode", ModeInfo),
    IntegerProperty<&TTestItem::Fragile, &TTestItem::SetFragile>("Fragile"),
    ComponentProperty<&TTestItem::Peer, &TTestItem::SetPeer>("Peer", TComponent::Class),
    MethodProperty<&TTestItem::OnPing, &TTestItem::SetOnPing>("OnPing"),
    ClassProperty<&TTestItem::Font>("Font", TTestFont::Class),
    ClassProperty<&TTestItem::Entries>("Entries", TTestEntries::Class),
};
// The strings are what component names are matched with. The field's type also matters, because
// the reader can take a component's class from it when that class is not registered.
const TFieldInfo RootFields[] = {
    PublishedField<&TTestRoot::First>("First"),
    PublishedField<&TTestRoot::Second>("Second"),
};
const TMethodInfo RootMethods[] = {
    PublishedMethod<&TTestRoot::Ping>("Ping"),
};

// No construct entry is given here, nor for the entry and its collection: the font and the
// collection are members of the item, and entries come from the collection's factory. Only classes
// that a description creates by name need one.
const TClassInfo TTestFont::Class{
    .name = "TTestFont", .parent = &TPersistent::Class, .properties = FontProperties};
const TClassInfo TTestEntry::Class{
    .name = "TTestEntry", .parent = &TCollectionItem::Class, .properties = EntryProperties};
const TClassInfo TTestEntries::Class{.name = "TTestEntries", .parent = &TCollection::Class};
const TClassInfo TTestItem::Class{
    .name = "TTestItem",
    .parent = &TComponent::Class,
    .properties = ItemProperties,
    .construct = ConstructIn<TTestItem>,
};
const TClassInfo TTestRoot::Class{
    .name = "TTestRoot",
    .parent = &TComponent::Class,
    .fields = RootFields,
    .methods = RootMethods,
    .construct = ConstructIn<TTestRoot>,
};

// A root made with a null owner has nobody else to free it, so the smart pointer does, through the
// same Free call the tests use on single components.
struct TFreeObject {
    void operator()(TObject* object) const { Free(object); }
};
template <class T>
using TOwned = std::unique_ptr<T, TFreeObject>;

void Read(TComponent& root, const TBytes& stream)
{
    TReader reader(stream);
    reader.ReadRootComponent(root);
}

// Goes through the real compiler first, so a text that does not parse throws before the root is
// touched.
void ReadText(TComponent& root, std::string_view text)
{
    Read(root, ConvertFormTextToBinary(text));
}

TTestItem& Item(const TComponent& root, std::string_view name)
{
    // The cast of a null pointer is null as well, so a missing component and one of another class
    // both end in the exception below. That stops the test with the name instead of a crash.
    auto* item = dynamic_cast<TTestItem*>(root.FindComponent(name));
    if (!item)
        throw std::runtime_error("no item " + std::string(name));
    return *item;
}

// Takes the bytes by value, so the caller's stream stays as it was, and changes the first match
// only. The lengths must agree because the text is overwritten in place; a pattern that is not
// found throws, so a case cannot pass on an unpatched stream.
TBytes Replaced(TBytes bytes, std::string_view from, std::string_view to)
{
    auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (it == bytes.end() || from.size() != to.size())
        throw std::runtime_error("cannot patch " + std::string(from));
    std::copy(to.begin(), to.end(), it);
    return bytes;
}

// After a failed read the root owns nothing from it and is no longer loading.
void ExpectCleanAfterFailure(const TComponent& root)
{
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_FALSE(root.HasState(csLoading | csReading));
}

// The class registry and the log both outlive a test, so they are set up and put back around each
// one.
class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterClass(TTestItem::Class);
        LoadedLog().clear();
    }
    // One test takes the class out of the registry itself, so this call has to cope with a class
    // that is already gone.
    void TearDown() override { UnRegisterClass(TTestItem::Class); }
};

} // namespace

// Covers a reference to a component that is created later, a reference back to the root, and an
// event bound to a published method of the root. The first cannot be set while First is being
// read, because Second does not exist yet.
TEST_F(ReaderTest, ReferencesAndEventsResolveAfterTheWholeDescription)
{
    TOwned<TTestRoot> root(new TTestRoot(nullptr));
    ReadText(*root, "object Root: TTestRoot\n"
                    "  object First: TTestItem\n"
                    "    Peer = Second\n"
                    "    OnPing = Ping\n"
                    "  end\n"
                    "  object Second: TTestItem\n"
                    "    Peer = Root\n"
                    "  end\n"
                    "end\n");
    ASSERT_NE(root->First, nullptr);
    ASSERT_NE(root->Second, nullptr);
    EXPECT_EQ(root->First->Peer(), root->Second);
    EXPECT_EQ(root->Second->Peer(), root.get());
    // Must be an ASSERT, since the next statement calls the handler and an empty one has nothing
    // to call.
    ASSERT_TRUE(root->First->OnPing());
    root->First->OnPing()(root->First);
    EXPECT_EQ(root->pings, std::vector<TObject*>{root->First});
}

TEST_F(ReaderTest, LoadedRunsOncePerComponentInCreationOrderWhileStillLoading)
{
    TOwned<TTestRoot> root(new TTestRoot(nullptr));
    ReadText(*root, "object Root: TTestRoot\n"
                    "  object First: TTestItem\n"
                    "    Peer = Second\n"
                    "    object Inner: TTestItem\n"
                    "    end\n"
                    "  end\n"
                    "  object Second: TTestItem\n"
                    "  end\n"
                    "end\n");
    // A parent comes before its children, and a child's whole subtree before the next sibling, so
    // Inner stands ahead of Second.
    const std::vector<std::string> expectedOrder = {"Root", "First", "Inner", "Second"};
    ASSERT_EQ(LoadedLog().size(), expectedOrder.size());
    for (std::size_t i = 0; i < expectedOrder.size(); ++i) {
        SCOPED_TRACE(expectedOrder[i]);
        EXPECT_EQ(LoadedLog()[i].name, expectedOrder[i]);
        EXPECT_TRUE(LoadedLog()[i].loading);
    }
    // Entry 1 is First, whose Peer names a component that is created two places after it.
    EXPECT_TRUE(LoadedLog()[1].peerResolved) << "references are resolved before Loaded";
    // The cast gives all elements of the braced list the same type, which the range loop needs.
    // Inner is looked up on the root although it is nested in First, because the root owns the
    // components at every depth.
    for (const TComponent* c : {static_cast<TComponent*>(root.get()), root->FindComponent("First"),
                                root->FindComponent("Inner"), root->FindComponent("Second")})
        EXPECT_FALSE(c->HasState(csLoading | csReading)) << c->Name();
}

TEST_F(ReaderTest, PublishedFieldsAreSetAndEmptiedWhenTheComponentGoes)
{
    TOwned<TTestRoot> root(new TTestRoot(nullptr));
    ReadText(*root, "object Root: TTestRoot\n"
                    "  object First: TTestItem\n"
                    "  end\n"
                    "  object Other: TTestItem\n"
                    "  end\n"
                    "end\n");
    EXPECT_EQ(root->First, root->FindComponent("First"));
    // The description has Other and no Second, so one field stays empty and one component has no
    // field. Neither is an error.
    EXPECT_EQ(root->Second, nullptr) << "no component of that name";
    // Freeing the component on its own has to empty the field, take away the name and leave Other
    // as the only component of the root.
    Free(root->First);
    EXPECT_EQ(root->First, nullptr);
    EXPECT_EQ(root->FindComponent("First"), nullptr);
    EXPECT_EQ(root->ComponentCount(), 1);
}

TEST_F(ReaderTest, ValuesOfEveryKindApply)
{
    TComponent root(nullptr);
    const std::string longText(300, 'x');
    // The values are chosen for their size as well as their kind: -70000 does not fit 16 bits, and
    // 300 characters do not fit a length byte. Tag is published by an ancestor of the item, so it
    // is found through the parent class. The Font lines are dotted paths into the sub-object.
    ReadText(root, "object Root: TComponent\n"
                   "  object A: TTestItem\n"
                   "    Number = -70000\n"
                   "    Text = '" + longText + "'\n"
                   "    Flag = True\n"
                   "    Mode = mdOn\n"
                   "    Tag = 7\n"
                   "    Font.Height = -13\n"
                   "    Font.Name = 'Arial'\n"
                   "  end\n"
                   "end\n");
    TTestItem& a = Item(root, "A");
    EXPECT_EQ(a.Number(), -70000);
    EXPECT_EQ(a.Text(), longText);
    EXPECT_TRUE(a.Flag());
    EXPECT_EQ(a.Mode(), TTestMode::mdOn);
    EXPECT_EQ(a.Tag(), 7);
    EXPECT_EQ(a.Font()->Height(), -13);
    EXPECT_EQ(a.Font()->Name(), "Arial");
    EXPECT_EQ(root.Name(), "Root");
}

// Buddy names a component created after the item, so references inside a collection have to wait
// for the whole description, just as those of components do.
TEST_F(ReaderTest, CollectionItemsApplyInStoredOrder)
{
    TComponent root(nullptr);
    ReadText(root, "object Root: TComponent\n"
                   "  object A: TTestItem\n"
                   "    Entries = <\n"
                   "      item\n"
                   "        Value = 1\n"
                   "      end\n"
                   "      item\n"
                   "        Value = 2\n"
                   "        Buddy = B\n"
                   "      end>\n"
                   "  end\n"
                   "  object B: TTestItem\n"
                   "  end\n"
                   "end\n");
    const TTestEntries& entries = *Item(root, "A").Entries();
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Entry(0).Value(), 1);
    EXPECT_EQ(entries.Entry(1).Value(), 2);
    EXPECT_EQ(entries.Entry(1).Buddy(), root.FindComponent("B"));
}

// Reading the second list discards the items of the first one, and one of those still has a
// reference to B waiting. The reader has to drop that reference along with the item, or it would
// later write through a pointer to a freed object.
TEST_F(ReaderTest, ACollectionStoredTwiceKeepsOnlyTheLastItems)
{
    // The first items go before their reference is resolved.
    TComponent root(nullptr);
    ReadText(root, "object Root: TComponent\n"
                   "  object A: TTestItem\n"
                   "    Entries = <\n"
                   "      item\n"
                   "        Buddy = B\n"
                   "      end>\n"
                   "    Entries = <\n"
                   "      item\n"
                   "        Value = 5\n"
                   "      end>\n"
                   "  end\n"
                   "  object B: TTestItem\n"
                   "  end\n"
                   "end\n");
    const TTestEntries& entries = *Item(root, "A").Entries();
    ASSERT_EQ(entries.Count(), 1);
    EXPECT_EQ(entries.Entry(0).Value(), 5);
    // The waiting reference must not move to the new item either.
    EXPECT_EQ(entries.Entry(0).Buddy(), nullptr);
}

namespace {

const char* const GoodItem = "object Root: TComponent\n"
                             "  object A: TTestItem\n"
                             "    Number = 1\n"
                             "  end\n"
                             "end\n";

// The lines go into A, so each needs its own line break at the end. Before is complete by the time
// A fails, which gives every failure something to clean up, and its name is the one the name cases
// patch.
std::string WithItemLines(const std::string& lines)
{
    return "object Root: TComponent\n"
           "  object Before: TTestItem\n"
           "  end\n"
           "  object A: TTestItem\n" + lines +
           "  end\n"
           "end\n";
}

TBytes Compiled(const std::string& text)
{
    return ConvertFormTextToBinary(text);
}

// Nested objects written straight into bytes: the text compiler has its own
// depth limit, and this is about the reader's.
TBytes NestedBytes(int depth)
{
    // Holds the signature, the class name with its length 10, the root's name with its length 4,
    // and a zero for no properties.
    TBytes bytes = {'T', 'P', 'F', '0', 10, 'T', 'C', 'o', 'm', 'p', 'o', 'n', 'e', 'n', 't', 4, 'R', 'o', 'o', 't', 0};
    for (int i = 0; i < depth; ++i) {
        // The number keeps the names distinct; equal ones would fail as duplicates before the
        // depth limit is reached.
        const std::string name = "N" + std::to_string(i);
        bytes.insert(bytes.end(), {9, 'T', 'T', 'e', 's', 't', 'I', 't', 'e', 'm'});
        bytes.push_back(uint8_t(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0); // no properties
    }
    // Every object and the root need one closing zero. At depth 2 that makes three: for N1, for N0
    // and for the root. The stream is therefore well formed, and depth alone can be the reason to
    // refuse it.
    bytes.insert(bytes.end(), std::size_t(depth) + 1, 0); // the children lists
    return bytes;
}

// The reference to the type_info is fine to keep, because such objects live as long as the
// program.
struct TMalformedCase {
    const char* what;
    TBytes stream;
    const std::type_info& errorClass;
    std::string message;
};

std::vector<TMalformedCase> MalformedCases()
{
    const TBytes good = Compiled(GoodItem);
    TBytes badSignature = good;
    // Index 3 is the last character of the signature, so "TPF0" becomes "TPF1" and the rest stays
    // valid.
    badSignature[3] = '1';
    // The messages pin the path that the reader reports: a sub-object adds its step, as in
    // A.Font.Bogus, while an error in a collection item stops at A.Entries. 3000000000 is a valid
    // integer in the stream but above 2147483647, so the property refuses it. The bad names are
    // patched in behind the length byte 0x06 and are six characters long too. "\x06" is a separate
    // literal because B, e and f would continue the hex escape.
    return {
        {"bad signature", badSignature, typeid(EReadError), "Invalid stream format"},
        {"empty stream", {}, typeid(EReadError), "Stream read error"},
        {"unknown class", Compiled("object Root: TComponent\n  object A: TNope\n  end\nend\n"), typeid(EReadError),
         "Class TNope not found"},
        {"unknown property", Compiled(WithItemLines("    Bogus = 1\n")), typeid(EReadError),
         "Error reading A.Bogus: Property Bogus does not exist"},
        {"unknown property of a sub-object", Compiled(WithItemLines("    Font.Bogus = 1\n")), typeid(EReadError),
         "Error reading A.Font.Bogus: Property Bogus does not exist"},
        {"dotted path through a plain value", Compiled(WithItemLines("    Number.Low = 1\n")), typeid(EReadError),
         "Error reading A.Number.Low: Property Number.Low does not exist"},
        {"unknown property of a collection item",
         Compiled(WithItemLines("    Entries = <\n      item\n        Bogus = 1\n      end>\n")), typeid(EReadError),
         "Error reading A.Entries: Property Bogus does not exist"},
        {"string for an integer", Compiled(WithItemLines("    Number = 'one'\n")), typeid(EReadError),
         "Error reading A.Number: Invalid property value"},
        {"integer out of 32 bits", Compiled(WithItemLines("    Number = 3000000000\n")), typeid(EReadError),
         "Error reading A.Number: Invalid property value"},
        {"integer for a string", Compiled(WithItemLines("    Text = 5\n")), typeid(EReadError),
         "Error reading A.Text: Invalid property value"},
        {"integer for a boolean", Compiled(WithItemLines("    Flag = 1\n")), typeid(EReadError),
         "Error reading A.Flag: Invalid property value"},
        {"unknown enumeration value", Compiled(WithItemLines("    Mode = mdSideways\n")), typeid(EReadError),
         "Error reading A.Mode: Invalid property value"},
        {"string for a reference", Compiled(WithItemLines("    Peer = 'Before'\n")), typeid(EReadError),
         "Error reading A.Peer: Invalid property value"},
        {"set for a sub-object", Compiled(WithItemLines("    Font = []\n")), typeid(EReadError),
         "Error reading A.Font: Invalid property value"},
        {"duplicate name in another case",
         Compiled("object Root: TComponent\n  object Twin: TTestItem\n  end\n  object TWIN: TTestItem\n  end\nend\n"),
         typeid(EComponentError), "A component named TWIN already exists"},
        {"invalid name", Replaced(Compiled(WithItemLines("")), "\x06" "Before", "\x06" "Bef.re"), typeid(EComponentError),
         "'Bef.re' is not a valid component name"},
        {"name starting with a digit", Replaced(Compiled(WithItemLines("")), "\x06" "Before", "\x06" "1efore"),
         typeid(EComponentError), "'1efore' is not a valid component name"},
        {"unresolved reference", Compiled(WithItemLines("    Peer = Nobody\n")), typeid(EReadError),
         "Error reading A.Peer: Unresolved reference to 'Nobody'"},
        {"unresolved reference in a collection item",
         Compiled(WithItemLines("    Entries = <\n      item\n        Buddy = Nobody\n      end>\n")), typeid(EReadError),
         "Error reading A.Entries: Unresolved reference to 'Nobody'"},
        {"unresolved method", Compiled(WithItemLines("    OnPing = Nope\n")), typeid(EReadError),
         "Error reading A.OnPing: Method 'Nope' not found"},
        {"setter that throws", Compiled(WithItemLines("    Fragile = 7\n")), typeid(ETestSetterError),
         "Error reading A.Fragile: Fragile refuses 7"},
        {"sub-object setter that throws", Compiled(WithItemLines("    Font.Height = 0\n")), typeid(ETestSetterError),
         "Error reading A.Font.Height: A font needs a height"},
        {"nested too deeply", NestedBytes(5000), typeid(EReadError), std::string(ClassesTexts::NestingTooDeep)},
    };
}

} // namespace

TEST_F(ReaderTest, MalformedDescriptionsFailClearlyAndLeaveNothingBehind)
{
    for (const TMalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.what);
        // A new root for each case keeps the leftovers of one failure from hiding or causing
        // another.
        TComponent root(nullptr);
        try {
            Read(root, c.stream);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            // The catch is by reference, so typeid gives the class that was really thrown.
            // Comparing names demands exactly that class, where EXPECT_THROW would accept a
            // derived one.
            EXPECT_STREQ(typeid(e).name(), c.errorClass.name());
            EXPECT_EQ(e.Message(), c.message);
        }
        // Runs while the root is still alive, since its destruction would free anything left
        // behind and hide it.
        ExpectCleanAfterFailure(root);
    }
}

// Both items are created and belong to the root before the missing method is noticed, so the
// fields may already point to them. Undoing the read has to empty the fields as well, or a root
// that is used again would hold pointers to freed items.
TEST_F(ReaderTest, FailureLeavesAReusedRootWithItsFieldsEmpty)
{
    TOwned<TTestRoot> root(new TTestRoot(nullptr));
    const std::string text = "object Root: TTestRoot\n"
                             "  object First: TTestItem\n"
                             "  end\n"
                             "  object Second: TTestItem\n"
                             "    Peer = First\n"
                             "    OnPing = Missing\n"
                             "  end\n"
                             "end\n";
    EXPECT_THROW(ReadText(*root, text), EReadError);
    EXPECT_EQ(root->First, nullptr);
    EXPECT_EQ(root->Second, nullptr);
    ExpectCleanAfterFailure(*root);
}

TEST_F(ReaderTest, EveryTruncationFailsWithOurException)
{
    const std::string longText(300, 'y');
    // Mixes short and long strings, integers of several sizes, an enumeration, references, a nil
    // event, a collection and a nested object, so that the cuts fall inside each kind of value.
    const TBytes stream = Compiled("object Root: TComponent\n"
                                   "  object A: TTestItem\n"
                                   "    Number = 5\n"
                                   "    Tag = 1000\n"
                                   "    Font.Height = -70000\n"
                                   "    Text = 'short'\n"
                                   "    Font.Name = '" + longText + "'\n"
                                   "    Flag = False\n"
                                   "    Mode = mdOn\n"
                                   "    Peer = B\n"
                                   "    OnPing = nil\n"
                                   "    Entries = <\n"
                                   "      item\n"
                                   "        Value = 2\n"
                                   "        Buddy = A\n"
                                   "      end>\n"
                                   "    object Inner: TTestItem\n"
                                   "    end\n"
                                   "  end\n"
                                   "  object B: TTestItem\n"
                                   "    Peer = nil\n"
                                   "  end\n"
                                   "end\n");
    {
        // The full stream has to load first; otherwise a mistake in the description would make
        // each cut fail for the wrong reason. The three components are A, Inner and B, all owned
        // by the root.
        TComponent root(nullptr);
        ASSERT_NO_THROW(Read(root, stream));
        ASSERT_EQ(root.ComponentCount(), 3);
    }
    for (std::size_t size = 0; size < stream.size(); ++size) {
        SCOPED_TRACE("cut at " + std::to_string(size));
        TComponent root(nullptr);
        const TBytes cut(stream.begin(), stream.begin() + std::ptrdiff_t(size));
        // The class of the error is left open within the Exception family, because a cut can fall
        // at any stage. A standard exception, such as one from an allocation with a bad length,
        // counts as a failure.
        try {
            Read(root, cut);
            ADD_FAILURE() << "accepted";
        } catch (const Exception&) {
        } catch (...) {
            ADD_FAILURE() << "not one of our exceptions";
        }
        ExpectCleanAfterFailure(root);
    }
}

TEST_F(ReaderTest, ClassesAreFoundThroughTheRootsFieldsWithoutRegistration)
{
    // Takes back what SetUp registered, so that the type of the root's Second field is the only
    // way left to find the class.
    UnRegisterClass(TTestItem::Class);
    TOwned<TTestRoot> root(new TTestRoot(nullptr));
    ReadText(*root, "object Root: TTestRoot\n  object Second: TTestItem\n  end\nend\n");
    EXPECT_NE(root->Second, nullptr);
    // A plain component has no published fields, so the same item class cannot be found. This
    // shows that the first read did not succeed through the registry.
    TComponent plain(nullptr);
    EXPECT_THROW(ReadText(plain, GoodItem), EReadError);
}

TEST_F(ReaderTest, ASecondRootOfOneDescriptionGetsAUniqueName)
{
    const TBytes stream = Compiled("object Root: TTestRoot\n  object First: TTestItem\n  end\nend\n");
    // Names have to be unique among the components of one owner, so the roots need a common one.
    // It also frees them, which is why the vector holds plain pointers.
    TComponent owner(nullptr);
    std::vector<TTestRoot*> roots;
    for (int i = 0; i < 3; ++i) {
        roots.push_back(new TTestRoot(&owner));
        Read(*roots.back(), stream);
    }
    EXPECT_EQ(roots[0]->Name(), "Root");
    // The name in the stream is "Root" each time. The second root finds it taken and gets _1, and
    // the third finds both taken and gets _2.
    EXPECT_EQ(roots[1]->Name(), "Root_1");
    EXPECT_EQ(roots[2]->Name(), "Root_2");
    EXPECT_NE(roots[2]->First, nullptr) << "each has its own components";
    // Reads into a root that already bears the name. The search for a clash has to leave out the
    // component itself, or a repeated read would rename it.
    Read(*roots[0], Compiled("object Root: TTestRoot\nend\n"));
    EXPECT_EQ(roots[0]->Name(), "Root") << "its own name is no clash";
}
