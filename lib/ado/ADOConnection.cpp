/*
 * Wraps an ADO Connection object, which holds most of the settings: getters ask it each time and
 * setters write straight through, with failed calls turned into exceptions by Check. Two values
 * are also kept here, the connection string used for opening and the isolation level. The
 * constructor creates the object, attaches an event sink and then applies the starting settings.
 * At the end CloseAndDetach closes the connection before the sink is detached. Commands enter and
 * leave the list through their own SetConnection.
 */
#include "ado/ADOConnection.h"

#include "ado/AdoObject.h"
#include "classes/Published.h"
#include "com/ComObject.h"
#include "com/ComErrors.h"

#include <algorithm>

namespace {
// Receives the connection object's events; the component acts on none of them.
class TConnectionEventsSink final : public TComObject<IADOConnectionEvents> {
public:
    HRESULT ConnectComplete(HRESULT, IADOConnection*) override { return S_OK; }
    HRESULT Disconnect(IADOConnection*) override { return S_OK; }
};

constexpr TPropInfo ADOConnectionProperties[] = {
    IntegerProperty<&TADOConnection::CommandTimeout, &TADOConnection::SetCommandTimeout>("CommandTimeout"),
    StringProperty<&TADOConnection::ConnectionString, &TADOConnection::SetConnectionString>("ConnectionString"),
    IntegerProperty<&TADOConnection::ConnectionTimeout, &TADOConnection::SetConnectionTimeout>("ConnectionTimeout"),
    EnumProperty<&TADOConnection::CursorLocation, &TADOConnection::SetCursorLocation>("CursorLocation",
                                                                                      CursorLocationInfo),
    EnumProperty<&TADOConnection::IsolationLevel, &TADOConnection::SetIsolationLevel>("IsolationLevel",
                                                                                      IsolationLevelInfo),
    BooleanProperty<&TADOConnection::KeepConnection, &TADOConnection::SetKeepConnection>("KeepConnection"),
    EnumProperty<&TADOConnection::Mode, &TADOConnection::SetMode>("Mode", ConnectModeInfo),
    SetProperty<&TADOConnection::Attributes, &TADOConnection::SetAttributes>("Attributes", XactAttributeInfo),
    StringProperty<&TADOConnection::Provider, &TADOConnection::SetProvider>("Provider"),
};
} // namespace

constinit const TClassInfo TADOConnection::Class{
    .name = "TADOConnection",
    .parent = &TCustomConnection::Class,
    .properties = ADOConnectionProperties,
    .construct = ConstructIn<TADOConnection>,
};

TADOConnection::TADOConnection(TComponent* owner)
    : TCustomConnection(owner),
      m_object(ADOInterface<IADOConnection>(CreateADOObject(CLSID_ADOConnection))),
      m_eventsSink(TComPtr<IUnknown>::Attach(new TConnectionEventsSink))
{
    // Arguments are the event source, the event interface and the sink. A failure throws out of
    // the constructor, so the destructor does not run and the members already built release what
    // they hold.
    OleCheck(m_events.Connect(*m_object.Get(), IADOConnectionEvents::InterfaceId, *m_eventsSink.Get()));
    SetLoginPrompt(true);
    SetCursorLocation(clUseClient);
}

TADOConnection::~TADOConnection()
{
    CloseAndDetach();
}

void TADOConnection::BeforeDestruction()
{
    // Closes while the component is still whole, before the base class does its part. The
    // destructor's later call then finds the events detached and returns.
    CloseAndDetach();
    TCustomConnection::BeforeDestruction();
}

// Going away cannot fail: a connection that will not close is dropped all the
// same. The object itself goes with the last member.
void TADOConnection::CloseAndDetach() noexcept
{
    // The event link doubles as the mark that this work is still to be done. It is cut last, even
    // when Close throws, so a second call does nothing.
    if (!m_events.IsConnected()) return;
    try {
        Close();
    } catch (...) {
    }
    m_events.Disconnect();
}

const TClassInfo& TADOConnection::ClassType() const
{
    return Class;
}

void TADOConnection::Check(HRESULT hr) const
{
    CheckADOCall(m_object.Get(), hr);
}

// Calls the given getter on the object and returns what it filled in. T follows from the getter's
// parameter: GetConnectionTimeout makes it int32_t, GetConnectionString std::string. The result
// starts value-initialised, and a failing call throws before it can be returned.
template <class T>
T TADOConnection::Read(HRESULT (IADOConnection::*getter)(T*)) const
{
    T value{};
    Check((m_object.Get()->*getter)(&value));
    return value;
}

std::string TADOConnection::ConnectionString() const
{
    return Read(&IADOConnection::GetConnectionString);
}

void TADOConnection::SetConnectionString(const std::string& value)
{
    // The object is written only when its own text differs, but the local copy is updated either
    // way, because DoConnect opens with that copy. If the object refuses the text, Check throws
    // and the old copy stays.
    if (ConnectionString() != value) Check(m_object->SetConnectionString(value));
    m_connectionString = value;
}

TCursorLocation TADOConnection::CursorLocation() const
{
    // A number with no matching enumerator reads as clUseServer.
    return CursorLocationFromADO(Read(&IADOConnection::GetCursorLocation));
}

void TADOConnection::SetCursorLocation(TCursorLocation value)
{
    Check(m_object->SetCursorLocation(ADOCursorLocation(value)));
}

std::string TADOConnection::Provider() const
{
    return Read(&IADOConnection::GetProvider);
}

void TADOConnection::SetProvider(const std::string& value)
{
    if (Provider() != value) Check(m_object->SetProvider(value));
}

int32_t TADOConnection::ConnectionTimeout() const
{
    return Read(&IADOConnection::GetConnectionTimeout);
}

void TADOConnection::SetConnectionTimeout(int32_t seconds)
{
    Check(m_object->SetConnectionTimeout(seconds));
}

int32_t TADOConnection::CommandTimeout() const
{
    return Read(&IADOConnection::GetCommandTimeout);
}

void TADOConnection::SetCommandTimeout(int32_t seconds)
{
    Check(m_object->SetCommandTimeout(seconds));
}

TConnectMode TADOConnection::Mode() const
{
    // The object may hold a combination of mode flags; one without an enumerator of its own reads
    // as cmUnknown.
    return ConnectModeFromADO(Read(&IADOConnection::GetMode));
}

void TADOConnection::SetMode(TConnectMode value)
{
    Check(m_object->SetMode(ADOConnectMode(value)));
}

TXactAttributes TADOConnection::Attributes() const
{
    return XactAttributesFromADO(Read(&IADOConnection::GetAttributes));
}

void TADOConnection::SetAttributes(TXactAttributes value)
{
    Check(m_object->SetAttributes(ADOXactAttributes(value)));
}

void TADOConnection::SetIsolationLevel(TIsolationLevel value)
{
    Check(m_object->SetIsolationLevel(ADOIsolationLevel(value)));
    // Remembered here because IsolationLevel() answers from this field and does not ask the
    // object. It is set after the check, so a refused level is not recorded.
    m_isolationLevel = value;
}

void TADOConnection::RegisterCommand(TADOCommand* command)
{
    // Adding a command twice has no effect, so CommandCount counts each one once.
    if (std::find(m_commands.begin(), m_commands.end(), command) == m_commands.end()) m_commands.push_back(command);
}

void TADOConnection::UnRegisterCommand(TADOCommand* command)
{
    std::erase(m_commands, command);
}

bool TADOConnection::GetConnected() const
{
    // Any state other than closed counts as connected, including one in which the object is still
    // connecting. Without an object the state is not read at all.
    return m_object && Read(&IADOConnection::GetState) != adStateClosed;
}

void TADOConnection::DoConnect()
{
    // Opens with the text last given to SetConnectionString, not with what the object reports as
    // its string. A string set directly on ConnectionObject() is therefore not the one passed
    // here.
    Check(m_object->Open(m_connectionString, "", "", 0));
}

void TADOConnection::DoDisconnect()
{
    Check(m_object->Close());
}
