#pragma once
// Our ADO contract: the interfaces, class identifiers and values shared by
// the ADO provider module and the ADO components. The class identifiers and
// the connection-events identifier are ADO's; the interfaces are our own.
#include "com/Unknown.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr CLSID CLSID_ADOConnection = MakeGUID("{00000514-0000-0010-8000-00AA006D2EA4}");
inline constexpr CLSID CLSID_ADOCommand = MakeGUID("{00000507-0000-0010-8000-00AA006D2EA4}");

// CursorLocation
inline constexpr int32_t adUseServer = 2;
inline constexpr int32_t adUseClient = 3;
// State
inline constexpr int32_t adStateClosed = 0;
inline constexpr int32_t adStateOpen = 1;
// Mode (flags)
inline constexpr int32_t adModeUnknown = 0;
inline constexpr int32_t adModeRead = 0x1;
inline constexpr int32_t adModeWrite = 0x2;
inline constexpr int32_t adModeReadWrite = 0x3;
inline constexpr int32_t adModeShareDenyRead = 0x4;
inline constexpr int32_t adModeShareDenyWrite = 0x8;
inline constexpr int32_t adModeShareExclusive = 0xC;
inline constexpr int32_t adModeShareDenyNone = 0x10;
inline constexpr int32_t adModeRecursive = 0x400000;
// Attributes (flags)
inline constexpr int32_t adXactCommitRetaining = 0x20000;
inline constexpr int32_t adXactAbortRetaining = 0x40000;
// IsolationLevel
inline constexpr int32_t adXactUnspecified = -1;
inline constexpr int32_t adXactChaos = 0x10;
inline constexpr int32_t adXactReadUncommitted = 0x100;
inline constexpr int32_t adXactBrowse = 0x100;
inline constexpr int32_t adXactCursorStability = 0x1000;
inline constexpr int32_t adXactReadCommitted = 0x1000;
inline constexpr int32_t adXactRepeatableRead = 0x10000;
inline constexpr int32_t adXactSerializable = 0x100000;
inline constexpr int32_t adXactIsolated = 0x100000;
// CommandType
inline constexpr int32_t adCmdText = 0x1;
inline constexpr int32_t adCmdTable = 0x2;
inline constexpr int32_t adCmdStoredProc = 0x4;
inline constexpr int32_t adCmdUnknown = 0x8;
inline constexpr int32_t adCmdFile = 0x100;
inline constexpr int32_t adCmdTableDirect = 0x200;

struct IADOConnection;

// The events a connection raises, offered through its connection point.
// Our provider never connects, so it raises none of them.
struct IADOConnectionEvents : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{00000400-0000-0010-8000-00AA006D2EA4}");

    virtual HRESULT ConnectComplete(HRESULT status, IADOConnection* connection) = 0;
    virtual HRESULT Disconnect(IADOConnection* connection) = 0;
};

// Out parameters are pointers and must not be null (E_POINTER). A failed call
// explains itself through IErrorDescription.
struct IADOConnection : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{EC19E360-DFE2-4AE6-ABA3-74B3EDD362B6}");

    virtual HRESULT GetConnectionString(std::string* value) = 0;
    virtual HRESULT SetConnectionString(std::string_view value) = 0;
    virtual HRESULT GetProvider(std::string* value) = 0;
    virtual HRESULT SetProvider(std::string_view value) = 0;
    virtual HRESULT GetCursorLocation(int32_t* value) = 0;
    virtual HRESULT SetCursorLocation(int32_t value) = 0;
    virtual HRESULT GetConnectionTimeout(int32_t* seconds) = 0;
    virtual HRESULT SetConnectionTimeout(int32_t seconds) = 0;
    virtual HRESULT GetCommandTimeout(int32_t* seconds) = 0;
    virtual HRESULT SetCommandTimeout(int32_t seconds) = 0;
    virtual HRESULT GetMode(int32_t* value) = 0;
    virtual HRESULT SetMode(int32_t value) = 0;
    virtual HRESULT GetAttributes(int32_t* value) = 0;
    virtual HRESULT SetAttributes(int32_t value) = 0;
    virtual HRESULT GetIsolationLevel(int32_t* value) = 0;
    virtual HRESULT SetIsolationLevel(int32_t value) = 0;
    virtual HRESULT GetState(int32_t* value) = 0;

    virtual HRESULT Open(std::string_view connectionString, std::string_view userId,
                         std::string_view password, int32_t options) = 0;
    virtual HRESULT Close() = 0;
};

struct IADOCommand : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{B604AC26-67E5-4863-AC67-9758A1F08CF4}");

    virtual HRESULT GetCommandText(std::string* value) = 0;
    virtual HRESULT SetCommandText(std::string_view value) = 0;
    virtual HRESULT GetCommandType(int32_t* value) = 0;
    virtual HRESULT SetCommandType(int32_t value) = 0;
    // The command holds a reference to its connection; null detaches it.
    virtual HRESULT GetActiveConnection(IADOConnection** connection) = 0;
    virtual HRESULT SetActiveConnection(IADOConnection* connection) = 0;

    virtual HRESULT Execute(int32_t options, int32_t* recordsAffected) = 0;
};
