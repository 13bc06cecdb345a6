/*
 * Translates between the components' enumerations and ADO's numbers through parallel tables.
 * Towards ADO, the enumerator is the index into a value table; back from ADO, the table is
 * searched and the position found is the enumerator. Transaction attributes are a set and are
 * combined as bit flags instead. The name tables follow the same order and feed the published
 * enumeration descriptions.
 */
#include "ado/AdoEnums.h"

#include "com/AdoInterfaces.h"

#include <iterator>
#include <string_view>

namespace {
constexpr std::string_view CursorLocationNames[] = {"clUseServer", "clUseClient"};
constexpr std::string_view IsolationLevelNames[] = {
    "ilUnspecified", "ilChaos", "ilReadUncommitted", "ilBrowse", "ilCursorStability",
    "ilReadCommitted", "ilRepeatableRead", "ilSerializable", "ilIsolated"};
constexpr std::string_view ConnectModeNames[] = {
    "cmUnknown", "cmRead", "cmWrite", "cmReadWrite", "cmShareDenyRead", "cmShareDenyWrite", "cmShareExclusive",
    "cmShareDenyNone"};
constexpr std::string_view XactAttributeNames[] = {"xaCommitRetaining", "xaAbortRetaining"};
constexpr std::string_view CommandTypeNames[] = {"cmdUnknown", "cmdText", "cmdTable", "cmdStoredProc", "cmdFile",
                                                 "cmdTableDirect"};

// ADO's value for each enumeration value, indexed by the enumeration.
constexpr int32_t CursorLocationValues[] = {adUseServer, adUseClient};
// ADO has synonyms here: adXactCursorStability and adXactReadCommitted are both 4096. A number
// therefore cannot tell which enumerator was chosen, and this table is used in one direction only.
constexpr int32_t IsolationLevelValues[] = {
    adXactUnspecified, adXactChaos, adXactReadUncommitted, adXactBrowse, adXactCursorStability,
    adXactReadCommitted, adXactRepeatableRead, adXactSerializable, adXactIsolated};
constexpr int32_t ConnectModeValues[] = {
    adModeUnknown, adModeRead, adModeWrite, adModeReadWrite, adModeShareDenyRead, adModeShareDenyWrite,
    adModeShareExclusive, adModeShareDenyNone};
constexpr int32_t XactAttributeValues[] = {adXactCommitRetaining, adXactAbortRetaining};
constexpr int32_t CommandTypeValues[] = {adCmdUnknown, adCmdText, adCmdTable, adCmdStoredProc, adCmdFile,
                                         adCmdTableDirect};

// Returns the position of the first equal entry, or otherwise if there is none. In the cursor
// table {2, 3}, the value 3 gives 1, which is clUseClient.
template <size_t N>
int IndexOfValue(const int32_t (&values)[N], int32_t value, int otherwise)
{
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return int(i);
    return otherwise;
}
} // namespace

const TEnumInfo CursorLocationInfo{CursorLocationNames};
const TEnumInfo IsolationLevelInfo{IsolationLevelNames};
const TEnumInfo ConnectModeInfo{ConnectModeNames};
const TEnumInfo XactAttributeInfo{XactAttributeNames};
const TEnumInfo CommandTypeInfo{CommandTypeNames};

int32_t ADOCursorLocation(TCursorLocation value)
{
    // The enumerator is used as the index unchecked, so it must be a declared one; the same holds
    // for the other lookups towards ADO.
    return CursorLocationValues[value];
}

TCursorLocation CursorLocationFromADO(int32_t value)
{
    return TCursorLocation(IndexOfValue(CursorLocationValues, value, clUseServer));
}

int32_t ADOIsolationLevel(TIsolationLevel value)
{
    return IsolationLevelValues[value];
}

int32_t ADOConnectMode(TConnectMode value)
{
    return ConnectModeValues[value];
}

TConnectMode ConnectModeFromADO(int32_t value)
{
    // Only whole values match. Read-write with share-deny-none is 3 | 16 = 19, which is not in the
    // table and so gives cmUnknown.
    return TConnectMode(IndexOfValue(ConnectModeValues, value, cmUnknown));
}

int32_t ADOXactAttributes(TXactAttributes value)
{
    // An empty set gives 0; both attributes give 0x20000 | 0x40000 = 0x60000.
    int32_t flags = 0;
    for (size_t i = 0; i < std::size(XactAttributeValues); ++i)
        if (value.Contains(TXactAttribute(i))) flags |= XactAttributeValues[i];
    return flags;
}

TXactAttributes XactAttributesFromADO(int32_t value)
{
    TXactAttributes attributes;
    // Each known flag is tested by itself, so other bits in the value are ignored.
    for (size_t i = 0; i < std::size(XactAttributeValues); ++i)
        if (value & XactAttributeValues[i]) attributes.Include(TXactAttribute(i));
    return attributes;
}

int32_t ADOCommandType(TCommandType value)
{
    return CommandTypeValues[value];
}
