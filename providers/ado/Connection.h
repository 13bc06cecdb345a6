/*
 * Declares a COM object with three interfaces: the settings, the lookup of a connection point, and
 * the text of the last failure. The initial values of the fields are what the getters report until
 * a setter succeeds.
 */
#pragma once
// The ADO Connection object: holds a connection's settings and offers the
// connection-events connection point. It never connects.
#include "LastError.h"
#include "ObjectCounts.h"
#include "com/AdoInterfaces.h"
#include "com/ComObject.h"
#include "com/ConnectionPoint.h"
#include "com/ErrorDescription.h"

class TConnectionObject final
    : public TComObject<IADOConnection, IConnectionPointContainer, IErrorDescription> {
public:
    TConnectionObject();

    HRESULT GetConnectionString(std::string* value) override;
    HRESULT SetConnectionString(std::string_view value) override;
    HRESULT GetProvider(std::string* value) override;
    HRESULT SetProvider(std::string_view value) override;
    HRESULT GetCursorLocation(int32_t* value) override;
    HRESULT SetCursorLocation(int32_t value) override;
    HRESULT GetConnectionTimeout(int32_t* seconds) override;
    HRESULT SetConnectionTimeout(int32_t seconds) override;
    HRESULT GetCommandTimeout(int32_t* seconds) override;
    HRESULT SetCommandTimeout(int32_t seconds) override;
    HRESULT GetMode(int32_t* value) override;
    HRESULT SetMode(int32_t value) override;
    HRESULT GetAttributes(int32_t* value) override;
    HRESULT SetAttributes(int32_t value) override;
    HRESULT GetIsolationLevel(int32_t* value) override;
    HRESULT SetIsolationLevel(int32_t value) override;
    HRESULT GetState(int32_t* value) override;
    // The arguments are ignored, and are not stored as settings either.
    HRESULT Open(std::string_view connectionString, std::string_view userId, std::string_view password,
                 int32_t options) override;
    HRESULT Close() override;

    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

    HRESULT GetLastErrorDescription(std::string& description) override;

private:
    // Fails with E_POINTER if out is null.
    template <class T>
    HRESULT Report(T* out, const T& value);
    // Takes the field by reference, so one function serves all the integer settings.
    HRESULT Store(int32_t& field, int32_t value, bool valid);

    TCountedObject m_counted{ConnectionCounter()};
    TLastError m_lastError;
    std::string m_connectionString;
    // Never set to an empty name: the constructor puts the default here, and the setters replace
    // it only with a non-empty name or that default.
    std::string m_provider;
    int32_t m_cursorLocation = adUseServer;
    int32_t m_connectionTimeout = 15;
    int32_t m_commandTimeout = 30;
    int32_t m_mode = adModeUnknown;
    int32_t m_attributes = 0;
    // ADO gives this level a second name, adXactReadCommitted, with the same value.
    int32_t m_isolationLevel = adXactCursorStability;
    // Refers back to this object. As the last member it is destroyed first, while the other
    // members still exist.
    TConnectionPoint<IADOConnectionEvents> m_events{*this};
};
