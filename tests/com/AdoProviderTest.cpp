// The ADO provider module as the program finds it: through the registration
// file the build puts beside it, located from this executable.
#include "ComTestSupport.h"
#include "com/AdoInterfaces.h"
#include "com/ClassCreation.h"
#include "com/ComErrors.h"
#include "com/ComObject.h"
#include "com/ComPtr.h"
#include "com/ConnectionPoint.h"

#include <gtest/gtest.h>

namespace {
// Kept outside the sink, so that it can still be read once the sink has been deleted.
struct TEventsLife {
    bool destroyed = false;
};

// An event receiver whose handlers only succeed; the tests watch its lifetime, which the
// destructor reports through m_life. The referenced TEventsLife must therefore outlive the last
// reference to the sink.
class TEventsSink final : public TComObject<IADOConnectionEvents> {
public:
    explicit TEventsSink(TEventsLife& life) : m_life(life) {}
    ~TEventsSink() override { m_life.destroyed = true; }
    HRESULT ConnectComplete(HRESULT, IADOConnection*) override { return S_OK; }
    HRESULT Disconnect(IADOConnection*) override { return S_OK; }

private:
    TEventsLife& m_life;
};

// Gives each test a new connection and afterwards checks that as many connections and commands
// were destroyed as were created. The comparison uses differences from the counts at the start, so
// objects made by earlier tests do not matter.
class AdoProvider : public testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the connection is created, so that the fixture's own connection is part of
        // the balance.
        m_connectionsBefore = ObjectCounts(CLSID_ADOConnection);
        m_commandsBefore = ObjectCounts(CLSID_ADOCommand);
        ASSERT_EQ(CoCreateInstance(CLSID_ADOConnection, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                   IADOConnection::InterfaceId, m_connection.PutVoid()),
                  S_OK);
    }
    void TearDown() override
    {
        // Must come before the counts are read, or the fixture's connection would appear as
        // created but not destroyed. Pointers local to the test body are already gone by now.
        m_connection.Reset();
        auto connections = ObjectCounts(CLSID_ADOConnection);
        auto commands = ObjectCounts(CLSID_ADOCommand);
        EXPECT_EQ(connections.created - m_connectionsBefore.created,
                  connections.destroyed - m_connectionsBefore.destroyed)
            << "every connection made is released once";
        EXPECT_EQ(commands.created - m_commandsBefore.created, commands.destroyed - m_commandsBefore.destroyed)
            << "every command made is released once";
    }

    std::string Provider()
    {
        std::string provider;
        EXPECT_EQ(m_connection->GetProvider(&provider), S_OK);
        return provider;
    }
    // Takes the getter as a member pointer, so one helper serves every int32_t property.
    int32_t Value(HRESULT (IADOConnection::*getter)(int32_t*))
    {
        // No test expects this value, so a getter that returns S_OK without writing its result is
        // noticed.
        int32_t value = -12345;
        EXPECT_EQ((m_connection.Get()->*getter)(&value), S_OK);
        return value;
    }

    // Declared first and so destroyed last, after m_connection has let go of its object.
    TComScope m_com;
    TComObjectCounts m_connectionsBefore, m_commandsBefore;
    // Outlive the connection, which may still hold sinks when a test ends.
    TEventsLife m_first, m_second;
    TComPtr<IADOConnection> m_connection;
};

TEST_F(AdoProvider, NewConnectionHoldsAdosDefaultsAndIsClosed)
{
    // Starts non-empty, so the empty string checked below has to come from the getter.
    std::string connectionString = "x";
    EXPECT_EQ(m_connection->GetConnectionString(&connectionString), S_OK);
    EXPECT_EQ(connectionString, "");
    EXPECT_EQ(Provider(), "MSDASQL");
    EXPECT_EQ(Value(&IADOConnection::GetCursorLocation), adUseServer);
    EXPECT_EQ(Value(&IADOConnection::GetConnectionTimeout), 15);
    EXPECT_EQ(Value(&IADOConnection::GetCommandTimeout), 30);
    EXPECT_EQ(Value(&IADOConnection::GetMode), adModeUnknown);
    EXPECT_EQ(Value(&IADOConnection::GetAttributes), 0);
    EXPECT_EQ(Value(&IADOConnection::GetIsolationLevel), adXactCursorStability);
    EXPECT_EQ(Value(&IADOConnection::GetState), adStateClosed);
    EXPECT_EQ(m_connection->GetProvider(nullptr), E_POINTER);
}

TEST_F(AdoProvider, ProviderFieldOfTheConnectionStringNamesTheProvider)
{
    struct TCase {
        const char* connectionString;
        const char* provider;
    };
    // The rows run in order on one connection, and the last depends on the one before it. Field
    // names match in any case, blanks around name and value are dropped, quotes protect a
    // semicolon, and the later of two equal fields wins. In "User ID=Provider=Z" only the first
    // equals sign separates name from value.
    const TCase cases[] = {
        {"Provider=SQLOLEDB.1;Persist Security Info=False;User ID=ledorim;Data Source=nowhere", "SQLOLEDB.1"},
        {"Data Source=x; provider = MSOLAP ;User ID=a", "MSOLAP"},
        {"Provider=\"My;Provider\";Data Source=x", "My;Provider"},
        {"Provider=A;Provider=B", "B"},
        {"Data Source=x;User ID=Provider=Z", "B"}, // no Provider field: the last one stays
    };
    for (const auto& c : cases) {
        ASSERT_EQ(m_connection->SetConnectionString(c.connectionString), S_OK);
        std::string stored;
        ASSERT_EQ(m_connection->GetConnectionString(&stored), S_OK);
        EXPECT_EQ(stored, c.connectionString) << "the string is kept as given";
        EXPECT_EQ(Provider(), c.provider) << c.connectionString;
    }
    // The provider can also be set directly, replacing the one taken from the connection string.
    ASSERT_EQ(m_connection->SetProvider("SQLOLEDB.1"), S_OK);
    EXPECT_EQ(Provider(), "SQLOLEDB.1");
}

TEST_F(AdoProvider, RefusedValuesLeaveTheOldOneAndSayWhy)
{
    struct TCase {
        const char* what;
        HRESULT (IADOConnection::*setter)(int32_t);
        HRESULT (IADOConnection::*getter)(int32_t*);
        int32_t accepted;
        int32_t refused;
    };
    // Each accepted value differs from the default of a new connection, so reading it back proves
    // that the setter stored it. The connection timeout, for example, goes from 15 to 0, then -1
    // is refused and 0 must remain. Zero is thus a valid timeout, while negative ones are not.
    const TCase cases[] = {
        {"cursor location", &IADOConnection::SetCursorLocation, &IADOConnection::GetCursorLocation, adUseClient, 1},
        {"connection timeout", &IADOConnection::SetConnectionTimeout, &IADOConnection::GetConnectionTimeout, 0, -1},
        {"command timeout", &IADOConnection::SetCommandTimeout, &IADOConnection::GetCommandTimeout, 90, -5},
        {"mode", &IADOConnection::SetMode, &IADOConnection::GetMode, adModeReadWrite | adModeShareDenyNone, 0x20},
        {"attributes", &IADOConnection::SetAttributes, &IADOConnection::GetAttributes, adXactCommitRetaining, 1},
        {"isolation level", &IADOConnection::SetIsolationLevel, &IADOConnection::GetIsolationLevel,
         adXactSerializable, 0x1001},
    };
    for (const auto& c : cases) {
        IADOConnection* connection = m_connection.Get();
        ASSERT_EQ((connection->*c.setter)(c.accepted), S_OK) << c.what;
        HRESULT hr = (connection->*c.setter)(c.refused);
        EXPECT_TRUE(FAILED(hr)) << c.what;
        EXPECT_EQ(ComObjectErrorText(connection, hr),
                  "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another")
            << c.what;
        EXPECT_EQ(Value(c.getter), c.accepted) << c.what;
    }
}

TEST_F(AdoProvider, NothingOpensOrRuns)
{
    HRESULT hr = m_connection->Open("Provider=SQLOLEDB.1;Data Source=nowhere", "sa", "", 0);
    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(ComObjectErrorText(m_connection.Get(), hr),
              "This provider keeps connection settings only and cannot open a connection");
    // The failed Open must leave the state closed, which is also why the Close that follows is
    // refused.
    EXPECT_EQ(Value(&IADOConnection::GetState), adStateClosed);
    hr = m_connection->Close();
    EXPECT_EQ(ComObjectErrorText(m_connection.Get(), hr), "Operation is not allowed when the object is closed");

    TComPtr<IADOCommand> command;
    ASSERT_EQ(CoCreateInstance(CLSID_ADOCommand, nullptr, CLSCTX_INPROC_SERVER, IADOCommand::InterfaceId,
                               command.PutVoid()),
              S_OK);
    // Starts at -1, so the 0 below shows that Execute sets the count even when it fails.
    int32_t records = -1;
    hr = command->Execute(0, &records);
    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(records, 0);
    EXPECT_EQ(ComObjectErrorText(command.Get(), hr),
              "This provider keeps command settings only and cannot run a command");
}

TEST_F(AdoProvider, ConnectionEventsAreOfferedThroughAConnectionPoint)
{
    TComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(m_connection.As(container), S_OK);
    TComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(IADOConnectionEvents::InterfaceId, point.Put()), S_OK);

    TEventsLife &first = m_first, &second = m_second;
    uint32_t firstCookie = 0, secondCookie = 0;
    // Attach takes over the reference the new object starts with, and the temporary pointer gives
    // it up at the end of the statement. From then on the connection point alone keeps the sink
    // alive, so the destroyed flags show exactly when it lets go.
    ASSERT_EQ(point->Advise(TComPtr<IUnknown>::Attach(new TEventsSink(first)).Get(), &firstCookie), S_OK);
    ASSERT_EQ(point->Advise(TComPtr<IUnknown>::Attach(new TEventsSink(second)).Get(), &secondCookie), S_OK);
    // The cookie selects which sink is dropped; the other one must stay advised.
    EXPECT_EQ(point->Unadvise(firstCookie), S_OK);
    EXPECT_TRUE(first.destroyed);
    EXPECT_FALSE(second.destroyed);

    // The container is the connection seen through another interface, so it holds a reference too.
    // The connection, and with it the second sink, can only go once these pointers are released as
    // well.
    point.Reset();
    container.Reset();
    m_connection.Reset();
    EXPECT_TRUE(second.destroyed) << "a sink still advised goes with the connection";
}

TEST_F(AdoProvider, CommandHoldsTextTypeAndItsConnection)
{
    TComPtr<IADOCommand> command;
    ASSERT_EQ(CoCreateInstance(CLSID_ADOCommand, nullptr, CLSCTX_INPROC_SERVER, IADOCommand::InterfaceId,
                               command.PutVoid()),
              S_OK);
    int32_t type = 0;
    ASSERT_EQ(command->GetCommandType(&type), S_OK);
    EXPECT_EQ(type, adCmdUnknown);
    EXPECT_EQ(command->SetCommandType(adCmdTable), S_OK);
    // A refused type leaves the earlier one in place, as the next read confirms.
    EXPECT_TRUE(FAILED(command->SetCommandType(3)));
    ASSERT_EQ(command->GetCommandType(&type), S_OK);
    EXPECT_EQ(type, adCmdTable);

    std::string text = "x";
    ASSERT_EQ(command->GetCommandText(&text), S_OK);
    EXPECT_EQ(text, "");
    ASSERT_EQ(command->SetCommandText("select 1"), S_OK);
    ASSERT_EQ(command->GetCommandText(&text), S_OK);
    EXPECT_EQ(text, "select 1");

    // A baseline for the two checks below, as the count may already include connections from other
    // tests.
    const auto connectionsDestroyed = ObjectCounts(CLSID_ADOConnection).destroyed;
    ASSERT_EQ(command->SetActiveConnection(m_connection.Get()), S_OK);
    TComPtr<IADOConnection> active;
    ASSERT_EQ(command->GetActiveConnection(active.Put()), S_OK);
    EXPECT_EQ(active, m_connection);
    // Both of the test's own references are dropped, which leaves the command as the connection's
    // sole owner.
    active.Reset();
    m_connection.Reset();
    EXPECT_EQ(ObjectCounts(CLSID_ADOConnection).destroyed, connectionsDestroyed) << "the command keeps its connection";
    // Setting null releases that last reference, so exactly one more connection is destroyed.
    ASSERT_EQ(command->SetActiveConnection(nullptr), S_OK);
    EXPECT_EQ(ObjectCounts(CLSID_ADOConnection).destroyed, connectionsDestroyed + 1);
}

TEST_F(AdoProvider, UnknownInterfaceIsRefused)
{
    TComPtr<IADOCommand> notACommand;
    EXPECT_EQ(m_connection.As(notACommand), E_NOINTERFACE);
    // A failed query must leave the target pointer empty.
    EXPECT_FALSE(notACommand);
}
} // namespace
