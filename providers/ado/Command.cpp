/*
 * Stores a command's settings and hands them back, while Execute always fails. Accessors and
 * Execute record their outcome in m_lastError, from which GetLastErrorDescription later takes its
 * text.
 */
#include "Command.h"

#include "AdoErrors.h"
#include "com/ComGuard.h"

namespace {
bool IsCommandType(int32_t value)
{
    for (int32_t type : {adCmdText, adCmdTable, adCmdStoredProc, adCmdUnknown, adCmdFile, adCmdTableDirect})
        if (value == type) return true;
    return false;
}
} // namespace

HRESULT TCommandObject::GetCommandText(std::string* value)
{
    if (!value) return m_lastError.Fail(E_POINTER, {});
    return ComGuard([&] {
        *value = m_commandText;
        return m_lastError.Succeed();
    });
}

HRESULT TCommandObject::SetCommandText(std::string_view value)
{
    // Copying the text can throw when memory runs out, so it runs inside the guard; the plain
    // integer accessors do without one.
    return ComGuard([&] {
        m_commandText = value;
        return m_lastError.Succeed();
    });
}

HRESULT TCommandObject::GetCommandType(int32_t* value)
{
    if (!value) return m_lastError.Fail(E_POINTER, {});
    *value = m_commandType;
    return m_lastError.Succeed();
}

HRESULT TCommandObject::SetCommandType(int32_t value)
{
    // Checked before the store, so a refused value leaves the previous type in place.
    if (!IsCommandType(value)) return m_lastError.Fail(adErrInvalidArgument, AdoTexts::InvalidArgument);
    m_commandType = value;
    return m_lastError.Succeed();
}

HRESULT TCommandObject::GetActiveConnection(IADOConnection** connection)
{
    // Copying the pointer takes a reference of its own and Detach hands it to the caller, who must
    // release it. With no connection set, the caller gets null.
    if (!connection) return m_lastError.Fail(E_POINTER, {});
    *connection = TComPtr(m_activeConnection).Detach();
    return m_lastError.Succeed();
}

HRESULT TCommandObject::SetActiveConnection(IADOConnection* connection)
{
    m_activeConnection = TComPtr(connection);
    return m_lastError.Succeed();
}

HRESULT TCommandObject::Execute(int32_t, int32_t* recordsAffected)
{
    // The count is optional; when asked for, it is 0 even though the call fails.
    if (recordsAffected) *recordsAffected = 0;
    return m_lastError.Fail(adErrFeatureNotAvailable, AdoTexts::CannotExecute);
}

HRESULT TCommandObject::GetLastErrorDescription(std::string& description)
{
    return ComGuard([&] { return m_lastError.Describe(description); });
}
