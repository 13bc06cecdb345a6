/*
 * Runs the ADO components against the recording provider and, in the last test, against the real
 * one. A test creates a component or the whole data module, drives it through its properties and
 * compares the provider's log or the exception's message with what it expects. Components made
 * without an owner are freed by the test itself, because the fixture compares the numbers of
 * provider objects made and destroyed at the end.
 */
#include "AdoTestSupport.h"
#include "ado/DatabaseError.h"

namespace {
// The module's description with the connection stored as connected.
std::string StoredConnectedText()
{
    // Has to match the line in DataModule2Text exactly, indentation included. A failed find gives
    // npos, and adding the length to that wraps round to a position near the start of the text.
    const std::string provider = "    Provider = 'SQLOLEDB.1'\n";
    std::string text = DataModule2Text;
    text.insert(text.find(provider) + provider.size(), "    Connected = True\n");
    return text;
}

TEST_F(AdoComponents, StoredConnectedOpensAfterLoadingAndFailsWithTheObjectsError)
{
    AddDescription(StoredConnectedText());
    try {
        CreateModule();
        FAIL() << "no failure";
    } catch (const EOleSysError& e) {
        // The recording provider's Open returns E_FAIL and leaves no description, so the message
        // is the general text for that code.
        EXPECT_EQ(e.Message(), "Unspecified error");
    }
    auto opened = LogFrom("Connection1.Open");
    ASSERT_FALSE(opened.empty());
    // Both logs run to the same end, so the longer one starts earlier: Command1 was created before
    // Connection1.Open was called, although the connection comes first in the description.
    EXPECT_TRUE(LogFrom("Command1").size() > opened.size()) << "opening waits until the whole module is read";
}

TEST_F(AdoComponents, DataSetCannotOpenWithoutConnection)
{
    TADOQuery* query = static_cast<TADOQuery*>(CreateComponent(TADOQuery::Class, nullptr));
    try {
        query->Open();
        ADD_FAILURE() << "no failure";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Missing Connection or ConnectionString");
    }
    EXPECT_FALSE(query->Active());
    Free(query);
}

TEST_F(AdoComponents, QueryTextAndTableNameReachTheCommandObject)
{
    TADOQuery* query = static_cast<TADOQuery*>(CreateComponent(TADOQuery::Class, nullptr));
    TADOTable* table = static_cast<TADOTable*>(CreateComponent(TADOTable::Class, nullptr));
    // Drops the entries made while the two components were created, so that the whole log can be
    // compared below.
    m_control->log.clear();
    query->SetSQL({"select *", "from t"});
    table->SetTableName("Customers");
    // The query's lines are joined with a newline after each, the last included; the table's name
    // goes over as it is. Command1 belongs to the query because it was created first.
    const std::vector<std::string> expected = {"Command1.SetCommandText(select *\nfrom t\n)",
                                               "Command2.SetCommandText(Customers)"};
    EXPECT_EQ(m_control->log, expected);
    EXPECT_EQ(table->TableName(), "Customers");
    Free(table);
    Free(query);
}

TEST_F(AdoComponents, SettingsPassThroughToTheConnectionObject)
{
    TADOConnection* connection = static_cast<TADOConnection*>(CreateComponent(TADOConnection::Class, nullptr));
    connection->SetConnectionTimeout(5);
    connection->SetCommandTimeout(60);
    connection->SetMode(cmShareDenyNone);
    connection->SetAttributes({xaAbortRetaining});
    connection->SetIsolationLevel(ilSerializable);
    EXPECT_EQ(connection->ConnectionTimeout(), 5);
    EXPECT_EQ(connection->CommandTimeout(), 60);
    EXPECT_EQ(connection->Mode(), cmShareDenyNone);
    EXPECT_EQ(connection->Attributes(), TXactAttributes{xaAbortRetaining});
    EXPECT_EQ(connection->IsolationLevel(), ilSerializable);
    // The object receives plain integers: cmShareDenyNone arrives as 16, xaAbortRetaining as
    // 262144 and ilSerializable as 1048576.
    for (const char* call : {"SetConnectionTimeout(5)", "SetCommandTimeout(60)", "SetMode(16)",
                             "SetAttributes(262144)", "SetIsolationLevel(1048576)"})
        EXPECT_FALSE(LogFrom(std::string("Connection1.") + call).empty()) << call;

    // Stores the string once, so that the second assignment finds it unchanged: the component asks
    // the object for its current string and stops there.
    connection->SetConnectionString("Data Source=x");
    m_control->log.clear();
    connection->SetConnectionString("Data Source=x");
    EXPECT_EQ(m_control->log, std::vector<std::string>{"Connection1.GetConnectionString"})
        << "an unchanged string is not handed over again";
    Free(connection);
}

TEST_F(AdoComponents, TheRealProviderHoldsTheModuleAndConnectsNowhere)
{
    SetComRegistrationFile({}); // the build tree's registration, beside the real provider
    AddDescription(StoredConnectedText());
    try {
        CreateModule();
        FAIL() << "no failure";
    } catch (const EOleSysError& e) {
        EXPECT_EQ(e.Message(), "This provider keeps connection settings only and cannot open a connection");
    }

    // The first description, stored as connected, has to go before the plain one is added under
    // the same name.
    RemoveResource("TDATAMODULE2");
    AddDescription();
    TDataModule2* module = CreateModule();
    EXPECT_EQ(module->ADOConnection1->CursorLocation(), clUseServer);
    EXPECT_EQ(module->ADOConnection1->Provider(), "SQLOLEDB.1");
    EXPECT_FALSE(module->ADOConnection1->Connected());
    Free(module);
    EXPECT_TRUE(m_control->log.size() == 0 || m_control->log.front().starts_with("screen"))
        << "the recording provider took no part";
}
} // namespace
