// Creating the data module from its description and freeing it, seen from
// the recording provider.
#include "AdoTestSupport.h"

namespace {
using TLog = std::vector<std::string>;

// The whole log is compared, so an extra call fails the test as well as a missing one.
// SetCursorLocation(3) comes from the component's construction and (2) from the description.
// String values are read before they are set, and set because they differ. Both datasets start
// with command type 1, which the table then changes to 2. No SetActiveConnection appears: linking
// a closed dataset to its connection does not reach the command object.
TEST_F(AdoComponents, ConnectionObjectGetsItsValuesInStoredOrder)
{
    AddDescription();
    TDataModule2* module = CreateModule();
    const TLog expected = {
        "screen add",
        "Connection1 created",
        "Connection1.Advise",
        "Connection1.SetCursorLocation(3)",
        "Connection1.GetConnectionString",
        std::string("Connection1.SetConnectionString(") + ConnectionString + ")",
        "Connection1.SetCursorLocation(2)",
        "Connection1.GetProvider",
        "Connection1.SetProvider(SQLOLEDB.1)",
        "Command1 created",
        "Command1.SetCommandType(1)",
        "Command2 created",
        "Command2.SetCommandType(1)",
        "Command2.SetCommandType(2)",
    };
    EXPECT_EQ(m_control->log, expected);
    Free(module);
}

TEST_F(AdoComponents, ProviderIsNotHandedOverWhenTheObjectAlreadyReportsIt)
{
    // Makes the recording connection take SQLOLEDB.1 as its provider once the connection string is
    // set. The stored Provider then equals what GetProvider reports, and the next entry is already
    // the first command.
    m_control->providerFromConnectionString = true;
    AddDescription();
    TDataModule2* module = CreateModule();
    const TLog expected = {
        "Connection1.SetCursorLocation(2)",
        "Connection1.GetProvider",
        "Command1 created",
    };
    TLog tail = LogFrom("Connection1.SetCursorLocation(2)");
    // Cuts the log to the three entries of interest. The minimum keeps resize from padding a
    // shorter log with empty strings.
    tail.resize(std::min(tail.size(), expected.size()));
    EXPECT_EQ(tail, expected);
    Free(module);
}

// Mixes values from the description with defaults that it does not mention, such as LoginPrompt
// and KeepConnection, so a change to either side shows up here.
TEST_F(AdoComponents, ModuleIsBuiltAndClosedAfterCreation)
{
    AddDescription();
    TDataModule2* module = CreateModule();
    ASSERT_TRUE(module->ADOConnection1 && module->ADOQuery1 && module->ADOTable1);
    TADOConnection& connection = *module->ADOConnection1;

    EXPECT_EQ(connection.CursorLocation(), clUseServer);
    EXPECT_TRUE(connection.LoginPrompt());
    EXPECT_TRUE(connection.KeepConnection());
    EXPECT_EQ(connection.IsolationLevel(), ilCursorStability);
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(connection.ConnectionString(), ConnectionString);
    EXPECT_EQ(connection.Provider(), "SQLOLEDB.1");
    for (TCustomADODataSet* dataSet : {static_cast<TCustomADODataSet*>(module->ADOQuery1),
                                       static_cast<TCustomADODataSet*>(module->ADOTable1)}) {
        // The datasets keep their own cursor location: they stay on the client although their
        // connection is set to the server.
        EXPECT_EQ(dataSet->CursorLocation(), clUseClient) << dataSet->Name();
        EXPECT_FALSE(dataSet->Active()) << dataSet->Name();
        EXPECT_EQ(dataSet->Connection(), &connection) << dataSet->Name();
    }
    // The datasets joined the connection as their Connection property was read, so they stand in
    // the order of the description.
    ASSERT_EQ(connection.DataSetCount(), 2);
    EXPECT_EQ(connection.DataSets(0), module->ADOQuery1);
    EXPECT_EQ(connection.DataSets(1), module->ADOTable1);
    EXPECT_TRUE(module->ADOQuery1->SQL().empty());
    EXPECT_EQ(module->ADOQuery1->Parameters()->Count(), 0);
    EXPECT_EQ(module->ADOTable1->TableName(), "");
    // The table type is set by the component itself; the description stores neither a type nor a
    // table name.
    EXPECT_EQ(module->ADOTable1->Command()->CommandType(), cmdTable);

    EXPECT_EQ(module->Name(), "DataModule2");
    EXPECT_FALSE(module->OldCreateOrder());
    EXPECT_EQ(module->DesignLeft(), 694);
    EXPECT_EQ(module->DesignTop(), 289);
    EXPECT_EQ(module->DesignHeight(), 211);
    EXPECT_EQ(module->DesignWidth(), 236);
    EXPECT_EQ(connection.DesignLeft(), 40);
    EXPECT_EQ(module->ADOTable1->DesignTop(), 104);
    Free(module);
}

// The table's command goes first, then the query's, then the connection they used. Before it goes,
// the connection asks for the state, finds it closed and so makes no Close call, then withdraws
// its event sink.
TEST_F(AdoComponents, FreeingReleasesEveryObjectOnceInReverseOrder)
{
    AddDescription();
    TDataModule2* module = CreateModule();
    m_control->log.clear();
    Free(module);
    const TLog expected = {
        "screen remove",
        "Command2 destroyed",
        "Command1 destroyed",
        "Connection1.GetState",
        "Connection1.Unadvise",
        "Connection1 destroyed",
    };
    EXPECT_EQ(m_control->log, expected);
    // Clearing the log left the counters alone, so they still cover the creation: one connection
    // and two commands.
    EXPECT_EQ(m_control->connections.created, 1u);
    EXPECT_EQ(m_control->commands.created, 2u);
}

TEST_F(AdoComponents, FieldsAreEmptiedAsComponentsGo)
{
    AddDescription();
    TDataModule2* module = CreateModule();
    // Frees a component that the module still owns. The module's field has to be emptied and both
    // datasets have to drop the link, or freeing the module below would work with pointers to a
    // dead connection.
    Free(module->ADOConnection1);
    EXPECT_EQ(module->ADOConnection1, nullptr);
    EXPECT_EQ(module->ADOQuery1->Connection(), nullptr) << "datasets let go of a connection that is freed first";
    EXPECT_EQ(module->ADOTable1->Command()->Connection(), nullptr);
    Free(module->ADOQuery1);
    EXPECT_EQ(module->ADOQuery1, nullptr);
    Free(module);
}
} // namespace
