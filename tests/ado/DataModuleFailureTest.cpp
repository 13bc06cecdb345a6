// Each way creating the data module can fail: the message, the exception's
// class, and nothing left behind (the fixture checks the releases).
#include "AdoTestSupport.h"
#include "com/IntfCastError.h"

#include <functional>
#include <typeindex>

namespace {
// One way to fail. The arrange function either changes the registration text or sets a failure in
// the control block, and raised and message tell what creating the module must then throw.
struct TFailureCase {
    const char* what;
    std::function<void(std::string& registration, TRecordingControl&)> arrange;
    // Compared with the exception's own type, so a class derived from the expected one does not
    // pass.
    std::type_index raised;
    std::string message;
};

const std::string CreateError = "Error creating object.  Please verify that the Microsoft Data Access Components 2.1 "
                                "(or later) have been properly installed";

using DataModuleFailures = AdoComponents;

TEST_F(DataModuleFailures, EachFailureEndsTheCreationWithItsMessage)
{
    // The rows follow the creation: finding the class, making the object, asking for its
    // interfaces, advising the sink, then reading the stored values. A refused call is written as
    // the recorder spells it. For the cursor location it has to be SetCursorLocation(2), the
    // stored value: the constructor already sends SetCursorLocation(3), and a refusal there would
    // come before the property is read and so without "Error reading".
    const TFailureCase cases[] = {
        {"Connection class not registered",
         [](auto& registration, auto&) { registration = RegistrationLine(CLSID_ADOCommand); }, typeid(Exception), CreateError},
        {"Command class not registered",
         [](auto& registration, auto&) { registration = RegistrationLine(CLSID_ADOConnection); }, typeid(Exception), CreateError},
        {"connection object fails with a known code",
         [](auto&, auto& c) { c.failingClass = CLSID_ADOConnection, c.createFailure = E_OUTOFMEMORY; },
         typeid(EOleSysError), "Not enough storage is available to complete this operation"},
        {"command object fails with an unknown code",
         [](auto&, auto& c) { c.failingClass = CLSID_ADOCommand, c.createFailure = MakeHResult(0x80041234); },
         typeid(EOleSysError), "OLE error 80041234"},
        {"connection object without the connection interface",
         [](auto&, auto& c) { c.connectionLacksInterface = true; }, typeid(EIntfCastError),
         "Interface not supported"},
        {"command object without the command interface",
         [](auto&, auto& c) { c.commandLacksInterface = true; }, typeid(EIntfCastError), "Interface not supported"},
        {"connection object without connection points",
         [](auto&, auto& c) { c.connectionLacksEvents = true; }, typeid(EOleSysError), "No such interface supported"},
        {"connection events refuse the sink",
         [](auto&, auto& c) { c.adviseFailure = CONNECT_E_CANNOTCONNECT; }, typeid(EOleSysError),
         "Connection attempt failed"},
        {"connection string refused",
         [](auto&, auto& c) { c.refusedCall = std::string("SetConnectionString(") + ConnectionString + ")"; },
         typeid(EOleSysError),
         std::string("Error reading ADOConnection1.ConnectionString: ") + RecordingRefusalText},
        {"server cursor location refused",
         [](auto&, auto& c) { c.refusedCall = "SetCursorLocation(2)"; }, typeid(EOleSysError),
         std::string("Error reading ADOConnection1.CursorLocation: ") + RecordingRefusalText},
        {"provider refused",
         [](auto&, auto& c) { c.refusedCall = "SetProvider(SQLOLEDB.1)"; }, typeid(EOleSysError),
         std::string("Error reading ADOConnection1.Provider: ") + RecordingRefusalText},
    };
    // One fixture serves all the rows, so each starts from a fresh control block. Otherwise the
    // failure set for one row would still be in force in the next, and the log and counts would
    // add up.
    for (const auto& c : cases) {
        *m_control = TRecordingControl{};
        std::string registration = RegistrationLine(CLSID_ADOConnection) + RegistrationLine(CLSID_ADOCommand);
        // Has to come before Register, as the first two rows replace the registration text,
        // leaving just one of the two classes in it.
        c.arrange(registration, *m_control);
        Register(registration);
        AddDescription();
        try {
            TDataModule2* module = CreateModule();
            // Reached when the creation wrongly succeeds; freeing the module keeps the counts
            // below right, so that the missing failure is the one reported.
            Free(module);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Exception& e) {
            // The exception is caught by its base class, and typeid on the reference gives the
            // class that was really thrown.
            EXPECT_EQ(std::type_index(typeid(e)), c.raised) << c.what;
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
        // Equality is enough, whatever was reached: an unregistered connection class gives 0 and
        // 0, while a failing command object gives 1 and 1, the connection having been made and
        // released before the exception arrived here.
        EXPECT_EQ(m_control->connections.created, m_control->connections.destroyed) << c.what;
        EXPECT_EQ(m_control->commands.created, m_control->commands.destroyed) << c.what;
        EXPECT_EQ(m_control->advisedSinks, 0) << c.what;
        // The module is added before its first component is created, so even the earliest failure
        // has to be followed by one removal.
        const std::vector<std::string> screen = {"screen add", "screen remove"};
        std::vector<std::string> screenCalls;
        for (const auto& entry : m_control->log)
            if (entry.starts_with("screen")) screenCalls.push_back(entry);
        EXPECT_EQ(screenCalls, screen) << c.what << ": the module leaves the screen's list";
        // The next row adds the resource again under this name.
        RemoveResource("TDATAMODULE2");
    }
}

// The message of the failure is covered by the table above; here the code itself has to survive in
// the exception. SetUp has registered both classes, so the creation gets as far as the factory.
TEST_F(DataModuleFailures, OleErrorsCarryTheirCode)
{
    AddDescription();
    m_control->failingClass = CLSID_ADOConnection;
    m_control->createFailure = MakeHResult(0x80041234);
    try {
        CreateModule();
        FAIL() << "no failure";
    } catch (const EOleSysError& e) {
        EXPECT_EQ(e.ErrorCode(), MakeHResult(0x80041234));
    }
}

// No description is added, so looking for the resource fails. The message carries the class name
// as it is written in the class information, not the capitals of the resource name.
TEST_F(DataModuleFailures, MissingDescription)
{
    try {
        CreateModule();
        FAIL() << "no failure";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource TDataModule2 not found");
    }
}
} // namespace
