// Creating and freeing a data module from its description (one connection,
// one query, one table) against creating and releasing the same three ADO
// objects through the COM layer directly. Uses the provider beside the build.
#include "ado/ADOConnection.h"
#include "ado/ADOQuery.h"
#include "ado/ADOTable.h"
#include "ado/DataModule.h"
#include "classes/FormBinary.h"
#include "classes/Published.h"
#include "classes/Resources.h"
#include "com/ClassCreation.h"
#include "com/ComPtr.h"
#include "com/ComThread.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {
// Publishes its three fields under the same names as the objects in Description.
class TBenchModule : public TDataModule {
public:
    using TDataModule::TDataModule;
    const TClassInfo& ClassType() const override { return Class; }

    TADOConnection* ADOConnection1 = nullptr;
    TADOQuery* ADOQuery1 = nullptr;
    TADOTable* ADOTable1 = nullptr;

    static const TClassInfo Class;
};

constexpr TFieldInfo BenchModuleFields[] = {
    PublishedField<&TBenchModule::ADOConnection1>("ADOConnection1"),
    PublishedField<&TBenchModule::ADOQuery1>("ADOQuery1"),
    PublishedField<&TBenchModule::ADOTable1>("ADOTable1"),
};

const TClassInfo TBenchModule::Class{
    .name = "TBenchModule",
    .parent = &TDataModule::Class,
    .fields = BenchModuleFields,
    .construct = ConstructIn<TBenchModule>,
};

// The root's class matches TBenchModule::Class. ADOConnection1 comes before the two objects whose
// Connection refers to it, and no property here asks for the connection or a data set to be
// opened.
constexpr const char* Description = R"(object BenchModule: TBenchModule
  OldCreateOrder = False
  Left = 694
  Top = 289
  Height = 211
  Width = 236
  object ADOConnection1: TADOConnection
    ConnectionString = 'Provider=SQLOLEDB.1;Persist Security Info=False;User ID=ledorim;Data Source=nowhere'
    CursorLocation = clUseServer
    Provider = 'SQLOLEDB.1'
    Left = 40
    Top = 32
  end
  object ADOQuery1: TADOQuery
    Connection = ADOConnection1
    Parameters = <>
    Left = 136
    Top = 32
  end
  object ADOTable1: TADOTable
    Connection = ADOConnection1
    Left = 96
    Top = 104
  end
end
)";

template <class I>
TComPtr<I> Create(const CLSID& clsid)
{
    TComPtr<I> object;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, I::InterfaceId, object.PutVoid())))
        throw std::runtime_error("ADO provider not registered beside the build");
    return object;
}

void ThreeObjectsDirectly(benchmark::State& state)
{
    // COM must be initialised on this thread before Create is called. The matching CoUninitialize
    // comes after the loop, when the interface pointers declared inside it have gone out of scope.
    CoInitialize(nullptr);
    for (auto _ : state) {
        auto connection = Create<IADOConnection>(CLSID_ADOConnection);
        auto query = Create<IADOCommand>(CLSID_ADOCommand);
        // The table's counterpart is a second command object, so a pass makes one connection and
        // two commands.
        auto table = Create<IADOCommand>(CLSID_ADOCommand);
        benchmark::DoNotOptimize(table.Get());
    }
    CoUninitialize();
}
BENCHMARK(ThreeObjectsDirectly);

void DataModuleFromDescription(benchmark::State& state)
{
    CoInitialize(nullptr);
    // Converted once, ahead of the loop, so that the passes start from the binary form and do not
    // time the text compiler.
    std::vector<uint8_t> binary = ConvertFormTextToBinary(Description);
    // The entry is given a pointer and a size, so the vector has to stay alive and unchanged until
    // RemoveResource.
    AddResource({"TBENCHMODULE", binary.data(), binary.size()});
    for (auto _ : state) {
        TComponent* module = CreateComponent(TBenchModule::Class, nullptr);
        benchmark::DoNotOptimize(module);
        // Freeing is timed here because the direct loop also releases its three objects within
        // each pass.
        Free(module);
    }
    RemoveResource("TBENCHMODULE");
    CoUninitialize();
}
BENCHMARK(DataModuleFromDescription);
} // namespace

BENCHMARK_MAIN();
