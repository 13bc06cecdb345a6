/*
 * Puts ADO state on top of TDataSet: a command component, a connection and a cursor location. The
 * command's text and type are set through protected members, so derived classes decide whether to
 * offer them. Opening goes through SetActive of the base class, which calls OpenCursor before it
 * marks the set active.
 */
#pragma once
// A dataset over ADO: it runs its own command component (with its own ADO
// Command object) on a TADOConnection it registers with.
#include "ado/ADOCommand.h"
#include "ado/AdoEnums.h"
#include "ado/DataSet.h"

class TADOConnection;

class TCustomADODataSet : public TDataSet {
public:
    explicit TCustomADODataSet(TComponent* owner);
    ~TCustomADODataSet() override;

    const TClassInfo& ClassType() const override;
    void BeforeDestruction() override;

    TADOCommand* Command() const { return m_command; }
    TADOConnection* Connection() const { return m_connection; }
    void SetConnection(TADOConnection* connection);
    TCursorLocation CursorLocation() const { return m_cursorLocation; }
    void SetCursorLocation(TCursorLocation value) { m_cursorLocation = value; }

    static const TClassInfo Class;

protected:
    void OpenCursor() override;
    // Empty, so closing does no work at this level; SetActive of the base class still clears the
    // active flag.
    void CloseCursor() override {}
    void Notification(TComponent* component, TOperation operation) override;

    std::string CommandText() const;
    void SetCommandText(const std::string& value);
    void SetCommandType(TCommandType value);

private:
    void CloseAndLeaveConnection() noexcept;

    TADOCommand* m_command = nullptr;
    TADOConnection* m_connection = nullptr;
    TCursorLocation m_cursorLocation = clUseClient;
};
