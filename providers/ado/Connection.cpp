/*
 * Keeps a connection's settings in memory and checks what is written to them. The connection never
 * opens, so its state always reads closed, and both Open and Close fail. Getters of settings go
 * through Report and integer setters through Store, which share the null and validity checks and
 * record the outcome in m_lastError. The connection string and the provider have setters of their
 * own, because a new string may also change the provider.
 */
#include "Connection.h"

#include "AdoErrors.h"
#include "com/ComGuard.h"
#include "ConnectionString.h"

namespace {
// What ADO reports before anything names a provider.
constexpr std::string_view DefaultProvider = "MSDASQL";

// adModeReadWrite already contains the separate read and write bits, and adModeShareExclusive the
// two deny bits, so these need no mention.
constexpr int32_t ModeFlags = adModeReadWrite | adModeShareExclusive | adModeShareDenyNone | adModeRecursive;
constexpr int32_t AttributeFlags = adXactCommitRetaining | adXactAbortRetaining;

bool IsCursorLocation(int32_t value)
{
    return value == adUseServer || value == adUseClient;
}

bool IsIsolationLevel(int32_t value)
{
    for (int32_t level : {adXactUnspecified, adXactChaos, adXactReadUncommitted, adXactCursorStability,
                          adXactRepeatableRead, adXactSerializable})
        if (value == level) return true;
    return false;
}

// True if value has no bit outside flags. With flags 12, the value 8 leaves 0 and passes, while 16
// leaves 16 and fails; 0 passes with any flags.
bool OnlyFlags(int32_t value, int32_t flags)
{
    return (value & ~flags) == 0;
}
} // namespace

TConnectionObject::TConnectionObject() : m_provider(DefaultProvider) {}

// T may be a string, whose copy can throw, so the assignment runs inside the guard. The template
// is private and used only by the members below, so its body can stay in this source file.
template <class T>
HRESULT TConnectionObject::Report(T* out, const T& value)
{
    if (!out) return m_lastError.Fail(E_POINTER, {});
    return ComGuard([&] {
        *out = value;
        return m_lastError.Succeed();
    });
}

// The caller works out valid beforehand; if it is false, the field keeps its old value.
HRESULT TConnectionObject::Store(int32_t& field, int32_t value, bool valid)
{
    if (!valid) return m_lastError.Fail(adErrInvalidArgument, AdoTexts::InvalidArgument);
    field = value;
    return m_lastError.Succeed();
}

HRESULT TConnectionObject::GetConnectionString(std::string* value)
{
    return Report(value, m_connectionString);
}

// A "Provider=" field names the provider, as ADO reports it once it has the string.
HRESULT TConnectionObject::SetConnectionString(std::string_view value)
{
    return ComGuard([&] {
        // The text is copied and parsed before a member changes, so an exception up to that point
        // leaves the old string and provider in place.
        std::string text(value);
        auto provider = ConnectionStringField(text, "Provider");
        m_connectionString = std::move(text);
        // A string with no provider, or an empty one, keeps the earlier name: after "Provider=A",
        // setting "Server=x" still reports A.
        if (provider && !provider->empty()) m_provider = std::move(*provider);
        return m_lastError.Succeed();
    });
}

HRESULT TConnectionObject::GetProvider(std::string* value)
{
    return Report(value, m_provider);
}

HRESULT TConnectionObject::SetProvider(std::string_view value)
{
    return ComGuard([&] {
        // An empty name brings back the default instead of being stored.
        m_provider = value.empty() ? DefaultProvider : value;
        return m_lastError.Succeed();
    });
}

HRESULT TConnectionObject::GetCursorLocation(int32_t* value)
{
    return Report(value, m_cursorLocation);
}

HRESULT TConnectionObject::SetCursorLocation(int32_t value)
{
    return Store(m_cursorLocation, value, IsCursorLocation(value));
}

HRESULT TConnectionObject::GetConnectionTimeout(int32_t* seconds)
{
    return Report(seconds, m_connectionTimeout);
}

HRESULT TConnectionObject::SetConnectionTimeout(int32_t seconds)
{
    // 0 is accepted; only negative numbers are refused.
    return Store(m_connectionTimeout, seconds, seconds >= 0);
}

HRESULT TConnectionObject::GetCommandTimeout(int32_t* seconds)
{
    return Report(seconds, m_commandTimeout);
}

HRESULT TConnectionObject::SetCommandTimeout(int32_t seconds)
{
    return Store(m_commandTimeout, seconds, seconds >= 0);
}

HRESULT TConnectionObject::GetMode(int32_t* value)
{
    return Report(value, m_mode);
}

HRESULT TConnectionObject::SetMode(int32_t value)
{
    // adModeUnknown, the starting value, is 0 and so passes the test when written back.
    return Store(m_mode, value, OnlyFlags(value, ModeFlags));
}

HRESULT TConnectionObject::GetAttributes(int32_t* value)
{
    return Report(value, m_attributes);
}

HRESULT TConnectionObject::SetAttributes(int32_t value)
{
    return Store(m_attributes, value, OnlyFlags(value, AttributeFlags));
}

HRESULT TConnectionObject::GetIsolationLevel(int32_t* value)
{
    return Report(value, m_isolationLevel);
}

HRESULT TConnectionObject::SetIsolationLevel(int32_t value)
{
    return Store(m_isolationLevel, value, IsIsolationLevel(value));
}

HRESULT TConnectionObject::GetState(int32_t* value)
{
    return Report(value, adStateClosed);
}

HRESULT TConnectionObject::Open(std::string_view, std::string_view, std::string_view, int32_t)
{
    return m_lastError.Fail(adErrFeatureNotAvailable, AdoTexts::CannotOpen);
}

HRESULT TConnectionObject::Close()
{
    // Fails on the first call too, so callers that close without checking the state must expect
    // this error.
    return m_lastError.Fail(adErrObjectClosed, AdoTexts::ObjectClosed);
}

HRESULT TConnectionObject::FindConnectionPoint(const IID& iid, IConnectionPoint** out)
{
    // The result is returned without being recorded in m_lastError.
    return m_events.Find(iid, out);
}

HRESULT TConnectionObject::GetLastErrorDescription(std::string& description)
{
    return ComGuard([&] { return m_lastError.Describe(description); });
}
