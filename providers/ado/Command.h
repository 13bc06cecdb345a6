/*
 * Declares a COM object that only stores settings, with a second interface through which a caller
 * fetches the text of the last failure.
 */
#pragma once
// The ADO Command object: holds a command's text, type and connection. It
// never runs.
#include "LastError.h"
#include "ObjectCounts.h"
#include "com/AdoInterfaces.h"
#include "com/ComObject.h"
#include "com/ComPtr.h"
#include "com/ErrorDescription.h"

class TCommandObject final : public TComObject<IADOCommand, IErrorDescription> {
public:
    HRESULT GetCommandText(std::string* value) override;
    HRESULT SetCommandText(std::string_view value) override;
    HRESULT GetCommandType(int32_t* value) override;
    HRESULT SetCommandType(int32_t value) override;
    HRESULT GetActiveConnection(IADOConnection** connection) override;
    HRESULT SetActiveConnection(IADOConnection* connection) override;
    HRESULT Execute(int32_t options, int32_t* recordsAffected) override;

    HRESULT GetLastErrorDescription(std::string& description) override;

private:
    // As the first member, it is constructed before the others and destroyed after them.
    TCountedObject m_counted{CommandCounter()};
    TLastError m_lastError;
    // A copy, so the view given to SetCommandText need not outlive the call.
    std::string m_commandText;
    // The starting value is itself one that SetCommandType accepts.
    int32_t m_commandType = adCmdUnknown;
    TComPtr<IADOConnection> m_activeConnection;
};
