// Arbitrary bytes read as a form description into a root whose classes carry
// every kind of property the reader handles. Any exception of ours is a fine
// answer; crashes, leaks and sanitizer reports are findings.
#include "classes/ClassInfo.h"
#include "classes/ClassRegistry.h"
#include "classes/Collection.h"
#include "classes/Component.h"
#include "classes/Published.h"
#include "classes/Reader.h"
#include "rtl/Exception.h"

#include <span>
#include <string>

namespace {

// An object nested inside a component, for properties that are reached through another object,
// such as the height of an item's font.
class TFuzzFont : public TPersistent {
public:
    const TClassInfo& ClassType() const override { return Class; }
    int32_t Height() const { return m_height; }
    void SetHeight(int32_t value) { m_height = value; }
    static const TClassInfo Class;

private:
    int32_t m_height = 0;
};

// Puts a component reference inside a collection item, so references have to be resolved there as
// well as directly on a component.
class TFuzzEntry : public TCollectionItem {
public:
    explicit TFuzzEntry(TCollection& collection) : TCollectionItem(collection) {}
    const TClassInfo& ClassType() const override { return Class; }
    int32_t Value() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }
    TComponent* Buddy() const { return m_buddy; }
    void SetBuddy(TComponent* buddy) { m_buddy = buddy; }
    static const TClassInfo Class;

private:
    int32_t m_value = 0;
    TComponent* m_buddy = nullptr;
};

class TFuzzEntries : public TCollection {
public:
    // The base class is given a function that makes its items; each new entry is bound to the
    // collection passed in.
    TFuzzEntries() : TCollection([](TCollection& c) -> TCollectionItem* { return new TFuzzEntry(c); }) {}
    const TClassInfo& ClassType() const override { return Class; }
    static const TClassInfo Class;
};

enum class TFuzzMode { fmOff, fmOn, fmAuto };
enum class TFuzzOption { foA, foB, foC };
using TFuzzOptions = SetOf<TFuzzOption>;

// Has one property of each kind listed in ItemProperties. Its font and entries are members, so
// they live and end with the item, while the peer is a component it refers to without owning.
class TFuzzItem : public TComponent {
public:
    explicit TFuzzItem(TComponent* owner) : TComponent(owner) {}
    const TClassInfo& ClassType() const override { return Class; }

    int32_t Number() const { return m_number; }
    void SetNumber(int32_t value)
    {
        // One value is refused with an exception, so reading can also be cut short from inside a
        // setter. The throw comes before the assignment, and m_number keeps its earlier value.
        if (value == 13)
            throw EComponentError("unlucky");
        m_number = value;
    }
    int64_t Big() const { return m_big; }
    void SetBig(int64_t value) { m_big = value; }
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& value) { m_text = value; }
    bool Flag() const { return m_flag; }
    void SetFlag(bool value) { m_flag = value; }
    double Ratio() const { return m_ratio; }
    void SetRatio(double value) { m_ratio = value; }
    TFuzzMode Mode() const { return m_mode; }
    void SetMode(TFuzzMode value) { m_mode = value; }
    TFuzzOptions Options() const { return m_options; }
    void SetOptions(TFuzzOptions value) { m_options = value; }
    std::vector<std::string> Lines() const { return m_lines; }
    void SetLines(const std::vector<std::string>& value) { m_lines = value; }
    TComponent* Peer() const { return m_peer; }
    // Asks to be told when the peer is freed, so that Notification can clear the pointer. The old
    // request is withdrawn before the new one is made; in the other order, setting the same peer
    // twice would end with no request at all. Null is accepted and leaves the item without a peer.
    void SetPeer(TComponent* peer)
    {
        if (m_peer)
            m_peer->RemoveFreeNotification(this);
        m_peer = peer;
        if (m_peer)
            m_peer->FreeNotification(this);
    }
    TNotifyEvent OnPoke() const { return m_onPoke; }
    void SetOnPoke(const TNotifyEvent& handler) { m_onPoke = handler; }
    // These two objects are filled in place and have no setter, so the const getters must hand out
    // a pointer through which they can be changed.
    TFuzzFont* Font() const { return const_cast<TFuzzFont*>(&m_font); }
    TFuzzEntries* Entries() const { return const_cast<TFuzzEntries*>(&m_entries); }

    // A component that works with its references once loaded.
    void Loaded() override
    {
        TComponent::Loaded();
        // Runs the handler that the description attached, if any; when it is TFuzzRoot::Poke, the
        // root's counter goes up.
        if (m_onPoke)
            m_onPoke(this);
        // Reads through the peer pointer on purpose: a reference to a component already freed
        // would show up here as a sanitizer report.
        if (m_peer)
            m_text += m_peer->Name();
    }

    static const TClassInfo Class;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // Removals of other components can arrive here too, so the pointer is cleared only when
        // the one going away is the peer itself.
        if (operation == TOperation::opRemove && component == m_peer)
            m_peer = nullptr;
    }

private:
    int32_t m_number = 0;
    int64_t m_big = 0;
    std::string m_text;
    bool m_flag = false;
    double m_ratio = 0;
    TFuzzMode m_mode = TFuzzMode::fmOff;
    TFuzzOptions m_options;
    std::vector<std::string> m_lines;
    TComponent* m_peer = nullptr;
    TNotifyEvent m_onPoke;
    TFuzzFont m_font;
    TFuzzEntries m_entries;
};

// The root being read into. Its two published fields can be matched by items named Item1 and
// Item2, and Poke is the method an OnPoke property can name.
class TFuzzRoot : public TComponent {
public:
    explicit TFuzzRoot(TComponent* owner) : TComponent(owner) {}
    const TClassInfo& ClassType() const override { return Class; }
    void Poke(TObject*) { ++pokes; }

    TFuzzItem* Item1 = nullptr;
    TFuzzItem* Item2 = nullptr;
    int pokes = 0;
    static const TClassInfo Class;
};

// The names stand in the order of the enumerators, so a name's index equals its value: fmAuto is 2
// in both. A new enumerator needs its name at the same position, here and in OptionNames.
constexpr std::string_view ModeNames[] = {"fmOff", "fmOn", "fmAuto"};
constexpr TEnumInfo ModeInfo{ModeNames};
constexpr std::string_view OptionNames[] = {"foA", "foB", "foC"};
constexpr TEnumInfo OptionInfo{OptionNames};
// Identifiers accepted for Number in place of a plain integer: nmSeven stands for 7 and nmMinus
// for -1.
constexpr TIdentEntry NumberIdents[] = {{"nmSeven", 7}, {"nmMinus", -1}};

const TPropInfo FontProperties[] = {
    IntegerProperty<&TFuzzFont::Height, &TFuzzFont::SetHeight>("Height"),
};
const TPropInfo EntryProperties[] = {
    IntegerProperty<&TFuzzEntry::Value, &TFuzzEntry::SetValue>("Value"),
    ComponentProperty<&TFuzzEntry::Buddy, &TFuzzEntry::SetBuddy>("Buddy", TComponent::Class),
};
// The reader reaches an item's data through this table, so a new kind of property is fuzzed only
// once it has an entry here.
const TPropInfo ItemProperties[] = {
    IntegerProperty<&TFuzzItem::Number, &TFuzzItem::SetNumber>("Number", NumberIdents),
    Int64Property<&TFuzzItem::Big, &TFuzzItem::SetBig>("Big"),
    StringProperty<&TFuzzItem::Text, &TFuzzItem::SetText>("Text"),
    BooleanProperty<&TFuzzItem::Flag, &TFuzzItem::SetFlag>("Flag"),
    FloatProperty<&TFuzzItem::Ratio, &TFuzzItem::SetRatio>("Ratio"),
    EnumProperty<&TFuzzItem::Mode, &TFuzzItem::SetMode>("Mode", ModeInfo),
    SetProperty<&TFuzzItem::Options, &TFuzzItem::SetOptions>("Options", OptionInfo),
    StringListProperty<&TFuzzItem::Lines, &TFuzzItem::SetLines>("Lines"),
    ComponentProperty<&TFuzzItem::Peer, &TFuzzItem::SetPeer>("Peer", TComponent::Class),
    MethodProperty<&TFuzzItem::OnPoke, &TFuzzItem::SetOnPoke>("OnPoke"),
    ClassProperty<&TFuzzItem::Font>("Font", TFuzzFont::Class),
    ClassProperty<&TFuzzItem::Entries>("Entries", TFuzzEntries::Class),
};
const TFieldInfo RootFields[] = {
    PublishedField<&TFuzzRoot::Item1>("Item1"),
    PublishedField<&TFuzzRoot::Item2>("Item2"),
};
const TMethodInfo RootMethods[] = {
    PublishedMethod<&TFuzzRoot::Poke>("Poke"),
};

// This record and the next two have no construct entry: the font and the collection are members of
// TFuzzItem, and the entries come from the collection's own function.
const TClassInfo TFuzzFont::Class{
    .name = "TFuzzFont", .parent = &TPersistent::Class, .properties = FontProperties};
const TClassInfo TFuzzEntry::Class{
    .name = "TFuzzEntry", .parent = &TCollectionItem::Class, .properties = EntryProperties};
const TClassInfo TFuzzEntries::Class{.name = "TFuzzEntries", .parent = &TCollection::Class};
const TClassInfo TFuzzItem::Class{.name = "TFuzzItem", .parent = &TComponent::Class, .properties = ItemProperties,
                                  .construct = ConstructIn<TFuzzItem>};
const TClassInfo TFuzzRoot::Class{.name = "TFuzzRoot", .parent = &TComponent::Class, .fields = RootFields,
                                  .methods = RootMethods, .construct = ConstructIn<TFuzzRoot>};

// Registered by name too, so a description can nest a root-like component.
const TClassInfo* const FuzzClasses[] = {&TFuzzItem::Class, &TFuzzRoot::Class};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Done once, before the first input. Registration lasts for the process, so it must not be
    // repeated for each input.
    RegisterClasses(FuzzClasses);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The root gets an owner of its own, so that one Free at the end covers the root and the
    // components read into it.
    auto* owner = new TComponent(nullptr);
    auto* root = new TFuzzRoot(owner);
    // Reading may stop at any byte and leave the tree half built. Exceptions of the library's own
    // type are swallowed; one of another type leaves this function and ends the run as a finding.
    try {
        TReader reader(std::span<const uint8_t>(data, size));
        reader.ReadRootComponent(*root);
    } catch (const Exception&) {
    }
    // Reached after success and failure alike, so a partly read tree is also torn down, with the
    // peers' notifications running on the way.
    Free(owner);
    return 0;
}
