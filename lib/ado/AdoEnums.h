/*
 * Declares the enumerations used by the published properties, with conversions to ADO's numbers
 * and, where settings are read back from the object, from them. The enumerators are positions, not
 * ADO values: cmShareDenyWrite is 5 here but 8 in ADO.
 */
#pragma once
// The components' enumerations, their published names, and the ADO values
// each stands for.
#include "classes/ClassInfo.h"
#include "classes/SetOf.h"

#include <cstdint>

// Enumerators count up from 0 without gaps because they index the name and value tables. A new one
// needs an entry at the same position in both.
enum TCursorLocation { clUseServer, clUseClient };
enum TIsolationLevel {
    ilUnspecified, ilChaos, ilReadUncommitted, ilBrowse, ilCursorStability,
    ilReadCommitted, ilRepeatableRead, ilSerializable, ilIsolated
};
enum TConnectMode {
    cmUnknown, cmRead, cmWrite, cmReadWrite, cmShareDenyRead, cmShareDenyWrite, cmShareExclusive, cmShareDenyNone
};
enum TXactAttribute { xaCommitRetaining, xaAbortRetaining };
using TXactAttributes = SetOf<TXactAttribute>;
enum TCommandType { cmdUnknown, cmdText, cmdTable, cmdStoredProc, cmdFile, cmdTableDirect };

extern const TEnumInfo CursorLocationInfo;
extern const TEnumInfo IsolationLevelInfo;
extern const TEnumInfo ConnectModeInfo;
extern const TEnumInfo XactAttributeInfo;
extern const TEnumInfo CommandTypeInfo;

int32_t ADOCursorLocation(TCursorLocation value);
TCursorLocation CursorLocationFromADO(int32_t value);
int32_t ADOIsolationLevel(TIsolationLevel value);
int32_t ADOConnectMode(TConnectMode value);
TConnectMode ConnectModeFromADO(int32_t value);
int32_t ADOXactAttributes(TXactAttributes value);
TXactAttributes XactAttributesFromADO(int32_t value);
int32_t ADOCommandType(TCommandType value);
