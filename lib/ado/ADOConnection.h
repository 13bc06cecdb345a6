/*
 * Declares a connection component whose settings live mostly in the ADO object it owns. Opening
 * and closing go through the base class, which reaches the object by way of GetConnected,
 * DoConnect and DoDisconnect. Commands using the connection are listed but not owned.
 */
#pragma once
// A connection through an ADO Connection object. The component creates the
// object when it is constructed, listens to its connection events for its
// whole life, and hands its settings to it.
#include "ado/AdoEnums.h"
#include "ado/CustomConnection.h"
#include "com/AdoInterfaces.h"
#include "com/ComPtr.h"
#include "com/EventConnection.h"

#include <string>
#include <vector>

class TADOCommand;

class TADOConnection : public TCustomConnection {
public:
    explicit TADOConnection(TComponent* owner);
    ~TADOConnection() override;

    const TClassInfo& ClassType() const override;
    void BeforeDestruction() override;

    // Lends the pointer without adding a reference; it stays valid through the component only as
    // long as the component lives.
    IADOConnection* ConnectionObject() const { return m_object.Get(); }

    std::string ConnectionString() const;
    void SetConnectionString(const std::string& value);
    TCursorLocation CursorLocation() const;
    void SetCursorLocation(TCursorLocation value);
    std::string Provider() const;
    void SetProvider(const std::string& value);
    int32_t ConnectionTimeout() const;
    void SetConnectionTimeout(int32_t seconds);
    int32_t CommandTimeout() const;
    void SetCommandTimeout(int32_t seconds);
    TConnectMode Mode() const;
    void SetMode(TConnectMode value);
    TXactAttributes Attributes() const;
    void SetAttributes(TXactAttributes value);
    TIsolationLevel IsolationLevel() const { return m_isolationLevel; }
    void SetIsolationLevel(TIsolationLevel value);
    bool KeepConnection() const { return m_keepConnection; }
    void SetKeepConnection(bool value) { m_keepConnection = value; }

    // The command components that use this connection.
    int CommandCount() const { return int(m_commands.size()); }
    // The index runs from 0 to CommandCount() - 1. Anything else throws std::out_of_range, and so
    // does -1, which becomes a huge size_t.
    TADOCommand* Commands(int index) const { return m_commands.at(size_t(index)); }
    void RegisterCommand(TADOCommand* command);
    void UnRegisterCommand(TADOCommand* command);

    static const TClassInfo Class;

protected:
    bool GetConnected() const override;
    void DoConnect() override;
    void DoDisconnect() override;

private:
    void CloseAndDetach() noexcept;
    void Check(HRESULT hr) const;
    template <class T>
    T Read(HRESULT (IADOConnection::*getter)(T*)) const;

    // Declared before the sink and the event link because members are destroyed in reverse order,
    // so this reference is released after both.
    TComPtr<IADOConnection> m_object;
    TComPtr<IUnknown> m_eventsSink;
    TEventConnection m_events;
    // The text as last accepted by SetConnectionString; ConnectionString() reads the object
    // instead.
    std::string m_connectionString;
    TIsolationLevel m_isolationLevel = ilCursorStability;
    bool m_keepConnection = true;
    // Plain pointers, valid because a command unregisters itself in its destructor.
    std::vector<TADOCommand*> m_commands;
};
