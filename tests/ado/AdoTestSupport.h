/*
 * Builds and clears away the surroundings of the ADO tests. SetUp loads the recording provider,
 * takes its control block and writes a registration file that points both ADO classes at the same
 * module, so the objects the components create report to the block the test reads. A test then
 * adds a description as a resource, creates the module from it and examines the log. TearDown
 * removes hooks, resource and registration, then checks that objects and sinks were let go.
 */
#pragma once
// What the component tests share: COM initialised, the recording provider
// registered, its control block, the screen's data-module hooks recorded, and
// a data module class like the program's.
#include "RecordingProvider.h"
#include "ado/ADOConnection.h"
#include "ado/ADOQuery.h"
#include "ado/ADOTable.h"
#include "ado/DataModule.h"
#include "classes/DataModuleHooks.h"
#include "classes/FormBinary.h"
#include "classes/Published.h"
#include "classes/Resources.h"
#include "com/ComThread.h"
#include "com/Guid.h"
#include "com/RegistrationFile.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TDataModule2 : public TDataModule {
public:
    using TDataModule::TDataModule;
    const TClassInfo& ClassType() const override { return Class; }

    TADOConnection* ADOConnection1 = nullptr;
    TADOQuery* ADOQuery1 = nullptr;
    TADOTable* ADOTable1 = nullptr;

    static const TClassInfo Class;
};

// The names have to equal the object names in DataModule2Text: that is how a loaded component
// finds its member. The member goes back to null when its component is freed.
inline constexpr TFieldInfo DataModule2Fields[] = {
    PublishedField<&TDataModule2::ADOConnection1>("ADOConnection1"),
    PublishedField<&TDataModule2::ADOQuery1>("ADOQuery1"),
    PublishedField<&TDataModule2::ADOTable1>("ADOTable1"),
};

// The class name also names the resource to load; the tests add it in capitals, as TDATAMODULE2.
inline const TClassInfo TDataModule2::Class{
    .name = "TDataModule2",
    .parent = &TDataModule::Class,
    .fields = DataModule2Fields,
    .construct = ConstructIn<TDataModule2>,
};

// The .invalid domain is reserved and resolves to no host, so even a real attempt to connect would
// reach no server.
inline constexpr const char* ConnectionString =
    "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=ledorim;Data Source=nowhere.invalid";

// The order matters to the tests: the life test expects the connection's values in this order, and
// Command1 and Command2 to belong to the query and the table.
inline const std::string DataModule2Text = std::string(R"(object DataModule2: TDataModule2
  OldCreateOrder = False
  Left = 694
  Top = 289
  Height = 211
  Width = 236
  object ADOConnection1: TADOConnection
    ConnectionString = ')") + ConnectionString + R"('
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

inline std::string RegistrationLine(const CLSID& clsid)
{
    return GUIDToString(clsid) + " = " + RECORDING_PROVIDER_MODULE + "\n";
}

class AdoComponents : public testing::Test {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        // The registration names this same path, so the components later get the copy loaded here,
        // with the same control block. No dlclose follows, which keeps the block readable for the
        // checks at the end of TearDown.
        void* module = dlopen(RECORDING_PROVIDER_MODULE, RTLD_NOW);
        ASSERT_TRUE(module) << dlerror();
        auto entry = reinterpret_cast<TRecordingControlEntry>(dlsym(module, RecordingControlEntryName));
        ASSERT_TRUE(entry);
        // The block outlives a single test. It is reset on the next line, or the log, counts and
        // configured failures of the test before would carry over.
        m_control = entry();
        *m_control = TRecordingControl{};
        Register(RegistrationLine(CLSID_ADOConnection) + RegistrationLine(CLSID_ADOCommand));
        // The hooks capture nothing, so they reach the log through this static pointer. Their
        // entries land in the provider's log, which shows their order among the COM calls.
        s_log = &m_control->log;
        DataModuleHooks() = {[](TComponent*) { s_log->push_back("screen add"); },
                             [](TComponent*) { s_log->push_back("screen remove"); }};
    }
    void TearDown() override
    {
        // The hooks go first, as they write through s_log.
        DataModuleHooks() = {};
        RemoveResource("TDATAMODULE2");
        SetComRegistrationFile({});
        std::filesystem::remove_all(Folder());
        CoUninitialize();
        // Compared last, after CoUninitialize, so that releases made during the shutdown still
        // count.
        EXPECT_EQ(m_control->connections.created, m_control->connections.destroyed) << "connections released once";
        EXPECT_EQ(m_control->commands.created, m_control->commands.destroyed) << "commands released once";
        EXPECT_EQ(m_control->advisedSinks, 0) << "every advised sink unadvised";
    }

    void Register(const std::string& registration)
    {
        std::filesystem::create_directories(Folder());
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed on. Opening it truncates, so a second call replaces the earlier
        // registration.
        std::ofstream(Folder() / "com-classes.reg") << registration;
        SetComRegistrationFile(Folder() / "com-classes.reg");
    }

    void AddDescription(const std::string& text = DataModule2Text)
    {
        // The member owns the bytes whose address AddResource receives, so they last beyond this
        // call. Another call overwrites them, which is why tests that load twice remove the
        // resource first.
        m_description = ConvertFormTextToBinary(text);
        AddResource({"TDATAMODULE2", m_description.data(), m_description.size()});
    }

    // Creates the module the way the form-creation operation does.
    TDataModule2* CreateModule()
    {
        return static_cast<TDataModule2*>(CreateComponent(TDataModule2::Class, nullptr));
    }

    // The log from the first entry that starts with `from` on.
    std::vector<std::string> LogFrom(const std::string& from) const
    {
        auto& log = m_control->log;
        for (auto it = log.begin(); it != log.end(); ++it)
            if (it->starts_with(from)) return {it, log.end()};
        // Empty when no entry matches, which tests use to tell that a call was not made.
        return {};
    }

    static std::filesystem::path Folder()
    {
        // The process id keeps test processes that run side by side out of each other's
        // registration files.
        return std::filesystem::temp_directory_path() / ("dbf-ado-test-" + std::to_string(getpid()));
    }

    static inline std::vector<std::string>* s_log = nullptr;
    TRecordingControl* m_control = nullptr;
    std::vector<uint8_t> m_description;
};
