// Reading a synthetic binary description of N components with 10 properties
// each, against building the same components with constructors and setters
// directly. N = 10,000 and 20,000 show how the cost grows.
#include "classes/ClassInfo.h"
#include "classes/ClassRegistry.h"
#include "classes/Component.h"
#include "classes/FormBinary.h"
#include "classes/Published.h"
#include "classes/Reader.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Six integers and four strings whose setters do nothing but store, so the difference between the
// two benchmarks comes from reading the description and not from work inside the component.
class TBenchItem : public TComponent {
public:
    explicit TBenchItem(TComponent* owner) : TComponent(owner) {}
    const TClassInfo& ClassType() const override { return Class; }

    int32_t Left() const { return m_left; }
    void SetLeft(int32_t v) { m_left = v; }
    int32_t Top() const { return m_top; }
    void SetTop(int32_t v) { m_top = v; }
    int32_t Width() const { return m_width; }
    void SetWidth(int32_t v) { m_width = v; }
    int32_t Height() const { return m_height; }
    void SetHeight(int32_t v) { m_height = v; }
    int32_t Order() const { return m_order; }
    void SetOrder(int32_t v) { m_order = v; }
    int32_t Weight() const { return m_weight; }
    void SetWeight(int32_t v) { m_weight = v; }
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v) { m_caption = v; }
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& v) { m_hint = v; }
    const std::string& Group() const { return m_group; }
    void SetGroup(const std::string& v) { m_group = v; }
    const std::string& Note() const { return m_note; }
    void SetNote(const std::string& v) { m_note = v; }

    static const TClassInfo Class;

private:
    int32_t m_left = 0, m_top = 0, m_width = 0, m_height = 0, m_order = 0, m_weight = 0;
    std::string m_caption, m_hint, m_group, m_note;
};

const TPropInfo BenchItemProperties[] = {
    IntegerProperty<&TBenchItem::Left, &TBenchItem::SetLeft>("Left"),
    IntegerProperty<&TBenchItem::Top, &TBenchItem::SetTop>("Top"),
    IntegerProperty<&TBenchItem::Width, &TBenchItem::SetWidth>("Width"),
    IntegerProperty<&TBenchItem::Height, &TBenchItem::SetHeight>("Height"),
    IntegerProperty<&TBenchItem::Order, &TBenchItem::SetOrder>("Order"),
    IntegerProperty<&TBenchItem::Weight, &TBenchItem::SetWeight>("Weight"),
    StringProperty<&TBenchItem::Caption, &TBenchItem::SetCaption>("Caption"),
    StringProperty<&TBenchItem::Hint, &TBenchItem::SetHint>("Hint"),
    StringProperty<&TBenchItem::Group, &TBenchItem::SetGroup>("Group"),
    StringProperty<&TBenchItem::Note, &TBenchItem::SetNote>("Note"),
};

// The construct entry is what allows an item to be created from its class record alone, which the
// reader needs.
const TClassInfo TBenchItem::Class{.name = "TBenchItem", .parent = &TComponent::Class, .properties = BenchItemProperties,
                                   .construct = ConstructIn<TBenchItem>};

// The stored values of component i, shared by the description and the
// direct build so both make the same objects.
struct TItemValues {
    std::string name;
    int32_t left, top, width, height, order, weight;
    std::string caption, hint, group, note;
};

// Gives the same values for the same index each time. For i = 805: Left is 5, Top 2415, Weight 805
// % 7 - 3 = -3 and Group 'Group5'. Weight stays within -3 to 3, so negative integers are read as
// well.
TItemValues ValuesOf(int i)
{
    const std::string n = std::to_string(i);
    return {"Item" + n, i % 800, i * 3, 185, 41, i, i % 7 - 3, "Item " + n, "Hint for item " + n, "Group" + std::to_string(i % 10), "n"};
}

const std::vector<TItemValues>& Values(int count)
{
    // Kept per count, so the values are generated once however often the benchmark function is
    // entered. A std::map does not move its elements when others are added, so a returned
    // reference stays valid after a call with another count.
    static std::map<int, std::vector<TItemValues>> cache;
    auto& values = cache[count];
    if (values.empty())
        for (int i = 0; i < count; ++i)
            values.push_back(ValuesOf(i));
    return values;
}

// Adds the quotes without escaping anything, so the string must not contain an apostrophe or a
// line break; ValuesOf produces neither.
std::string Quoted(const std::string& s)
{
    return "'" + s + "'";
}

// Writes the items as text in the order of Values and compiles them to binary once per count. The
// property names must match those in BenchItemProperties, and the result is cached in the same way
// as the values.
const std::vector<uint8_t>& Description(int count)
{
    static std::map<int, std::vector<uint8_t>> cache;
    auto& binary = cache[count];
    if (binary.empty()) {
        std::string text = "object Root: TComponent\n";
        for (const TItemValues& v : Values(count)) {
            text += "  object " + v.name + ": TBenchItem\n    Left = " + std::to_string(v.left) + "\n    Top = "
                + std::to_string(v.top) + "\n    Width = " + std::to_string(v.width) + "\n    Height = "
                + std::to_string(v.height) + "\n    Order = " + std::to_string(v.order) + "\n    Weight = "
                + std::to_string(v.weight) + "\n    Caption = " + Quoted(v.caption) + "\n    Hint = " + Quoted(v.hint)
                + "\n    Group = " + Quoted(v.group) + "\n    Note = " + Quoted(v.note) + "\n  end\n";
        }
        binary = ConvertFormTextToBinary(text + "end\n");
    }
    return binary;
}

// Makes by hand what the description holds: the same root name, item order and ten values per
// item. A property added to the description has to be set here too, or the comparison becomes
// uneven.
void BuildDirectly(TComponent& root, const std::vector<TItemValues>& values)
{
    root.SetName("Root");
    for (const TItemValues& v : values) {
        // Not deleted here; the item is handed to the root as its owner and goes when the tree is
        // freed.
        auto* item = new TBenchItem(&root);
        item->SetName(v.name);
        item->SetLeft(v.left);
        item->SetTop(v.top);
        item->SetWidth(v.width);
        item->SetHeight(v.height);
        item->SetOrder(v.order);
        item->SetWeight(v.weight);
        item->SetCaption(v.caption);
        item->SetHint(v.hint);
        item->SetGroup(v.group);
        item->SetNote(v.note);
    }
}

// Only the building is timed; freeing the tree is the same for both.
template <class Build>
void TimeBuilding(benchmark::State& state, Build&& build)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        // The root starts empty on each pass, and its own construction is timed for both
        // benchmarks alike.
        auto root = std::make_unique<TComponent>(nullptr);
        build(*root);
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        // Reset explicitly while the clock is stopped; left to the end of the scope, the
        // destruction would run after ResumeTiming and be counted.
        root.reset();
        state.ResumeTiming();
    }
    // Counts items rather than passes, so the rates for 10,000 and 20,000 can be compared
    // directly: equal rates mean the cost grows linearly.
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}

void ReadBinaryDescription(benchmark::State& state)
{
    // The description names its items' class as text, so the class must be registered before the
    // reader meets it.
    RegisterClass(TBenchItem::Class);
    // Fetched outside the timed loop, which leaves generating and compiling the text out of the
    // result.
    const std::vector<uint8_t>& binary = Description(int(state.range(0)));
    TimeBuilding(state, [&](TComponent& root) {
        // A new reader per pass starts again at the first byte of the same binary.
        TReader reader(binary);
        reader.ReadRootComponent(root);
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(binary.size()));
}

void BuildWithSetters(benchmark::State& state)
{
    // Prepared in advance for the same reason as the binary description: formatting the strings is
    // not part of building.
    const std::vector<TItemValues>& values = Values(int(state.range(0)));
    TimeBuilding(state, [&](TComponent& root) { BuildDirectly(root, values); });
}

} // namespace

BENCHMARK(ReadBinaryDescription)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildWithSetters)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
