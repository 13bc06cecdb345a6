// Compiling a large form description from text against reading its binary
// form: 10,000 components with 10 properties each.
#include "classes/FormBinary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int ComponentCount = 10000;

// Position and names vary with the index while the rest repeats: component 801 gets Left = 1 (801
// % 800), Top = 2403 and the caption 'Panel 801'. The ten properties mix integers, a string, an
// identifier, a set, a boolean, a float and a method name, so that more than one value form is
// compiled and parsed.
std::string SyntheticDescription()
{
    std::string text = "object Form1: TForm1\n  Caption = 'Synthetic'\n";
    for (int i = 0; i < ComponentCount; ++i) {
        const std::string n = std::to_string(i);
        text += "  object Panel" + n + ": TPanel\n"
                "    Left = " + std::to_string(i % 800) + "\n"
                "    Top = " + std::to_string(i * 3) + "\n"
                "    Width = 185\n"
                "    Height = 41\n"
                "    Caption = 'Panel " + n + "'\n"
                "    Align = alTop\n"
                "    Font.Style = [fsBold, fsItalic]\n"
                "    ParentFont = False\n"
                "    Ratio = 0.75\n"
                "    OnResize = Panel" + n + "Resize\n"
                "  end\n";
    }
    return text + "end\n";
}

const std::string& Description()
{
    // Built on the first call and kept for the life of the process, so both benchmarks work on the
    // same text.
    static const std::string text = SyntheticDescription();
    return text;
}

void CompileFromText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertFormTextToBinary(Description()));
    // Counts bytes of text, whereas ParseFromBinary counts bytes of binary; the two rates
    // therefore have different units of work.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Description().size()));
}

void ParseFromBinary(benchmark::State& state)
{
    // Compiled before the loop so that only the parsing is timed.
    const std::vector<uint8_t> binary = ConvertFormTextToBinary(Description());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseFormBinary(binary));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(binary.size()));
}

} // namespace

BENCHMARK(CompileFromText)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseFromBinary)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
