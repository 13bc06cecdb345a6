/*
 * Stands in for an ADO provider and writes down what the components do to it. DbfGetClassObject
 * hands out one of two static factories, and these make a connection or command object unless
 * s_control asks for a failure. The objects pass their property calls through a TRecorder, which
 * adds them to the shared log and refuses the one named by refusedCall. Values that are set can be
 * read back, but nothing is opened or executed. Tests reach s_control through RecordingControl and
 * fill it in before they create components.
 */
#include "RecordingProvider.h"

#include "com/ClassFactory.h"
#include "com/ComObject.h"
#include "com/ConnectionPoint.h"
#include "com/ErrorDescription.h"

namespace {
// Shared by the factories, the objects and the tests. It is consulted at the time of each call, so
// a change also affects objects that already exist.
TRecordingControl s_control;

constexpr HRESULT RefusedCode = MakeHResult(0x800A0BB9);

// Strings go into the log as they are, without quotes, and numbers in decimal: 2 becomes "2".
template <class T>
std::string Text(const T& value)
{
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else
        return std::to_string(value);
}

// Logs "Name.Call(argument)" and answers with failure when it is the refused call.
class TRecorder {
public:
    explicit TRecorder(std::string name) : m_name(std::move(name)) {}

    // Builds the text that refusedCall is compared with: SetCursorLocation with 2 becomes
    // "SetCursorLocation(2)".
    template <class T>
    HRESULT Call(const std::string& call, const T& argument)
    {
        return Record(call + "(" + Text(argument) + ")");
    }
    HRESULT Call(const std::string& call) { return Record(call); }
    HRESULT Describe(std::string& description) const
    {
        description = m_lastError;
        return m_lastError.empty() ? S_FALSE : S_OK;
    }
    const std::string& Name() const { return m_name; }

private:
    // Logs before deciding, so a refused call is in the log too. The earlier error text is cleared
    // first, so a description belongs to the latest call. The comparison leaves out the object's
    // name: refusing "SetCommandType(1)" would hit Command1 and Command2 alike.
    HRESULT Record(const std::string& call)
    {
        s_control.log.push_back(m_name + "." + call);
        m_lastError.clear();
        if (call != s_control.refusedCall) return S_OK;
        m_lastError = RecordingRefusalText;
        return RefusedCode;
    }

    std::string m_name;
    std::string m_lastError;
};

// A null pointer is turned away before anything is logged. When the call is refused, the caller's
// variable keeps its old value.
template <class T>
HRESULT Get(TRecorder& recorder, const std::string& call, T* out, const T& value)
{
    if (!out) return E_POINTER;
    HRESULT hr = recorder.Call(call);
    if (SUCCEEDED(hr)) *out = value;
    return hr;
}

// The field changes only if the call is accepted, so a getter afterwards still reports the old
// value. The explicit conversion makes an owned string out of a string view.
template <class T, class V>
HRESULT Set(TRecorder& recorder, const std::string& call, T& field, const V& value)
{
    HRESULT hr = recorder.Call(call, value);
    if (SUCCEEDED(hr)) field = T(value);
    return hr;
}

class TRecordingConnection final
    : public TComObject<IADOConnection, IConnectionPointContainer, IErrorDescription> {
public:
    // The number comes from the creation counter, so the first connection after a reset of
    // s_control is "Connection1" again. Tests rely on this to name objects in the log.
    TRecordingConnection() : m_recorder("Connection" + std::to_string(++s_control.connections.created))
    {
        s_control.log.push_back(m_recorder.Name() + " created");
    }
    ~TRecordingConnection() override
    {
        ++s_control.connections.destroyed;
        s_control.log.push_back(m_recorder.Name() + " destroyed");
    }

    // The property accessors go through Get and Set, which makes each of them visible in the log
    // and open to refusal by name.
    HRESULT GetConnectionString(std::string* v) override { return Get(m_recorder, "GetConnectionString", v, m_connectionString); }
    HRESULT SetConnectionString(std::string_view v) override
    {
        HRESULT hr = Set(m_recorder, "SetConnectionString", m_connectionString, v);
        // Imitates a provider that reads its own name out of the connection string. The name is
        // fixed, not parsed, and is taken over only when the string was accepted.
        if (SUCCEEDED(hr) && s_control.providerFromConnectionString) m_provider = "SQLOLEDB.1";
        return hr;
    }
    HRESULT GetProvider(std::string* v) override { return Get(m_recorder, "GetProvider", v, m_provider); }
    HRESULT SetProvider(std::string_view v) override { return Set(m_recorder, "SetProvider", m_provider, v); }
    HRESULT GetCursorLocation(int32_t* v) override { return Get(m_recorder, "GetCursorLocation", v, m_cursorLocation); }
    HRESULT SetCursorLocation(int32_t v) override { return Set(m_recorder, "SetCursorLocation", m_cursorLocation, v); }
    HRESULT GetConnectionTimeout(int32_t* v) override { return Get(m_recorder, "GetConnectionTimeout", v, m_connectionTimeout); }
    HRESULT SetConnectionTimeout(int32_t v) override { return Set(m_recorder, "SetConnectionTimeout", m_connectionTimeout, v); }
    HRESULT GetCommandTimeout(int32_t* v) override { return Get(m_recorder, "GetCommandTimeout", v, m_commandTimeout); }
    HRESULT SetCommandTimeout(int32_t v) override { return Set(m_recorder, "SetCommandTimeout", m_commandTimeout, v); }
    HRESULT GetMode(int32_t* v) override { return Get(m_recorder, "GetMode", v, m_mode); }
    HRESULT SetMode(int32_t v) override { return Set(m_recorder, "SetMode", m_mode, v); }
    HRESULT GetAttributes(int32_t* v) override { return Get(m_recorder, "GetAttributes", v, m_attributes); }
    HRESULT SetAttributes(int32_t v) override { return Set(m_recorder, "SetAttributes", m_attributes, v); }
    HRESULT GetIsolationLevel(int32_t* v) override { return Get(m_recorder, "GetIsolationLevel", v, m_isolationLevel); }
    HRESULT SetIsolationLevel(int32_t v) override { return Set(m_recorder, "SetIsolationLevel", m_isolationLevel, v); }
    // Reports closed whatever was called before, since Open does not succeed here.
    HRESULT GetState(int32_t* v) override { return Get(m_recorder, "GetState", v, adStateClosed); }
    HRESULT Open(std::string_view, std::string_view, std::string_view, int32_t) override
    {
        // Logged without its arguments. The recorder's answer is dropped and E_FAIL returned, and
        // as a rule no description is left behind, so callers fall back on the text of the code.
        m_recorder.Call("Open");
        return E_FAIL;
    }
    HRESULT Close() override
    {
        m_recorder.Call("Close");
        return E_FAIL;
    }

    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        // There is one source of events; another interface id gets the standard answer for a
        // missing connection point.
        if (iid != IADOConnectionEvents::InterfaceId) return CONNECT_E_NOCONNECTION;
        // The reference is for the caller, who has to release it. It is counted on the connection,
        // as TRecordingPoint passes AddRef on to its owner.
        m_events.AddRef();
        *out = &m_events;
        return S_OK;
    }
    HRESULT GetLastErrorDescription(std::string& description) override { return m_recorder.Describe(description); }

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        // Hides only the connection point container, so the object still works as a connection and
        // creation gets as far as attaching the events. The pointer is cleared because COM expects
        // null beside E_NOINTERFACE.
        if (s_control.connectionLacksEvents && iid == IConnectionPointContainer::InterfaceId) {
            if (out) *out = nullptr;
            return E_NOINTERFACE;
        }
        return TComObject::QueryInterface(iid, out);
    }

private:
    // Logs advice and honours the configured failure.
    class TRecordingPoint final : public IConnectionPoint {
    public:
        TRecordingPoint(TRecordingConnection& owner) : m_owner(owner), m_inner(owner) {}
        HRESULT QueryInterface(const IID& iid, void** out) override
        {
            if (!out) return E_POINTER;
            *out = nullptr;
            // The point answers for itself and not for its owner: the connection's interfaces are
            // reached through GetConnectionPointContainer.
            if (iid != IUnknown::InterfaceId && iid != IConnectionPoint::InterfaceId) return E_NOINTERFACE;
            *out = static_cast<IConnectionPoint*>(this);
            AddRef();
            return S_OK;
        }
        // The point is a member of the connection and cannot outlive it, so both share one count:
        // a held point keeps the whole connection alive.
        uint32_t AddRef() override { return m_owner.AddRef(); }
        uint32_t Release() override { return m_owner.Release(); }
        HRESULT GetConnectionInterface(IID* iid) override { return m_inner.GetConnectionInterface(iid); }
        HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override
        {
            return m_inner.GetConnectionPointContainer(out);
        }
        HRESULT Advise(IUnknown* sink, uint32_t* cookie) override
        {
            // Just for the log; the result comes from adviseFailure or from the inner point.
            m_owner.m_recorder.Call("Advise");
            // Returns before the inner point sees the sink, so a refused sink is not registered
            // and advisedSinks stays as it was.
            if (FAILED(s_control.adviseFailure)) return s_control.adviseFailure;
            HRESULT hr = m_inner.Advise(sink, cookie);
            // Counted only on success, as in Unadvise, so the number is that of the sinks still
            // attached; the fixture expects 0 at the end.
            if (SUCCEEDED(hr)) ++s_control.advisedSinks;
            return hr;
        }
        HRESULT Unadvise(uint32_t cookie) override
        {
            m_owner.m_recorder.Call("Unadvise");
            HRESULT hr = m_inner.Unadvise(cookie);
            if (SUCCEEDED(hr)) --s_control.advisedSinks;
            return hr;
        }

    private:
        TRecordingConnection& m_owner;
        // Does the real work of keeping sinks and cookies; the class around it adds the log, the
        // count and the configured failure.
        TConnectionPoint<IADOConnectionEvents> m_inner;
    };

    TRecorder m_recorder;
    std::string m_connectionString;
    // Differs from the SQLOLEDB.1 of the test description, so that loading has a reason to call
    // SetProvider.
    std::string m_provider = "MSDASQL";
    int32_t m_cursorLocation = adUseServer;
    int32_t m_connectionTimeout = 15;
    int32_t m_commandTimeout = 30;
    int32_t m_mode = adModeUnknown;
    int32_t m_attributes = 0;
    // The life test sees this default as ilCursorStability, since loading the module makes no
    // SetIsolationLevel call.
    int32_t m_isolationLevel = adXactCursorStability;
    TRecordingPoint m_events{*this};
};

class TRecordingCommand final : public TComObject<IADOCommand, IErrorDescription> {
public:
    // Numbered like the connections but with a counter of its own, so the first command is
    // "Command1" whatever the number of connections.
    TRecordingCommand() : m_recorder("Command" + std::to_string(++s_control.commands.created))
    {
        s_control.log.push_back(m_recorder.Name() + " created");
    }
    ~TRecordingCommand() override
    {
        ++s_control.commands.destroyed;
        s_control.log.push_back(m_recorder.Name() + " destroyed");
    }

    HRESULT GetCommandText(std::string* v) override { return Get(m_recorder, "GetCommandText", v, m_commandText); }
    HRESULT SetCommandText(std::string_view v) override { return Set(m_recorder, "SetCommandText", m_commandText, v); }
    HRESULT GetCommandType(int32_t* v) override { return Get(m_recorder, "GetCommandType", v, m_commandType); }
    HRESULT SetCommandType(int32_t v) override { return Set(m_recorder, "SetCommandType", m_commandType, v); }
    HRESULT GetActiveConnection(IADOConnection** connection) override
    {
        // A copy is detached, not the member, so the command keeps its connection and the caller
        // gets a reference of its own to release.
        if (!connection) return E_POINTER;
        *connection = TComPtr(m_connection).Detach();
        return m_recorder.Call("GetActiveConnection");
    }
    HRESULT SetActiveConnection(IADOConnection* connection) override
    {
        m_connection = TComPtr(connection);
        return m_recorder.Call("SetActiveConnection");
    }
    HRESULT Execute(int32_t, int32_t*) override
    {
        // Logged without arguments and then failed, as with the connection's Open: no command is
        // carried out.
        m_recorder.Call("Execute");
        return E_FAIL;
    }
    HRESULT GetLastErrorDescription(std::string& description) override { return m_recorder.Describe(description); }

private:
    TRecorder m_recorder;
    std::string m_commandText;
    int32_t m_commandType = adCmdUnknown;
    TComPtr<IADOConnection> m_connection;
};

// An object that offers none of the ADO interfaces.
class TBareObject final : public TComObject<IUnknown> {
};

// Honours the configured failures, then makes the class's object.
template <class TObject>
class TRecordingFactory final : public IClassFactory {
public:
    // The class id decides which of the settings in s_control concern this factory.
    explicit TRecordingFactory(const CLSID& clsid) : m_clsid(clsid) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != IUnknown::InterfaceId && iid != IClassFactory::InterfaceId) return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        // No AddRef is needed before returning, because the factory's count is a constant.
        return S_OK;
    }
    // The factories are statics of DbfGetClassObject, so their lifetime does not depend on
    // references. Release returns a number above 0 and deletes nothing.
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override
    {
        if (out) *out = nullptr;
        // Both parts are needed: the class has to be the chosen one and the code has to be a
        // failure. The other class goes on working, so a command can fail after its connection was
        // made. No object exists yet, so the counters are not touched.
        if (m_clsid == s_control.failingClass && FAILED(s_control.createFailure)) return s_control.createFailure;
        // Each class has its own switch, so the connection can be bare while the commands are
        // complete, or the reverse.
        bool bare = m_clsid == CLSID_ADOConnection ? s_control.connectionLacksInterface
                                                   : s_control.commandLacksInterface;
        // The bare object is created like the others but has no ADO interface to offer, which the
        // components report as "Interface not supported". It is neither logged nor counted.
        if (bare) return m_bare.CreateInstance(outer, iid, out);
        return m_inner.CreateInstance(outer, iid, out);
    }

private:
    CLSID m_clsid;
    TClassFactory<TObject> m_inner;
    TClassFactory<TBareObject> m_bare;
};

} // namespace

// The tests find this with dlsym, which needs the plain name that C linkage gives and a symbol
// visible outside the module. The pointer stays good as long as the module is loaded.
extern "C" [[gnu::visibility("default")]] TRecordingControl* RecordingControl()
{
    return &s_control;
}

extern "C" [[gnu::visibility("default")]] HRESULT DbfGetClassObject(const CLSID& clsid, const IID& iid, void** out)
{
    // Made on the first call and kept for later ones. They store no failure settings, so what a
    // test puts into s_control takes effect at the next CreateInstance.
    static TRecordingFactory<TRecordingConnection> connections(CLSID_ADOConnection);
    static TRecordingFactory<TRecordingCommand> commands(CLSID_ADOCommand);
    if (!out) return E_POINTER;
    *out = nullptr;
    // The factory's own QueryInterface decides about the interface id, so a known class asked for
    // a wrong interface gives E_NOINTERFACE, and an unknown class CLASS_E_CLASSNOTAVAILABLE.
    if (clsid == CLSID_ADOConnection) return connections.QueryInterface(iid, out);
    if (clsid == CLSID_ADOCommand) return commands.QueryInterface(iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}
