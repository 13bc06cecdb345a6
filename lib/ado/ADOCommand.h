#pragma once
// A command run through an ADO Command object, created with the component.
#include "ado/AdoEnums.h"
#include "classes/Component.h"
#include "com/AdoInterfaces.h"
#include "com/ComPtr.h"

#include <string>

class TADOConnection;

class TADOCommand : public TComponent {
public:
    explicit TADOCommand(TComponent* owner);
    ~TADOCommand() override;

    const TClassInfo& ClassType() const override;

    IADOCommand* CommandObject() const { return m_object.Get(); }

    std::string CommandText() const { return m_commandText; }
    void SetCommandText(const std::string& value);
    TCommandType CommandType() const { return m_commandType; }
    void SetCommandType(TCommandType value);
    TADOConnection* Connection() const { return m_connection; }
    void SetConnection(TADOConnection* connection);

    // Runs the command on its connection's object; fails with the object's error.
    void Execute();

    static const TClassInfo Class;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Check(HRESULT hr) const;

    TComPtr<IADOCommand> m_object;
    std::string m_commandText;
    TCommandType m_commandType = cmdText;
    TADOConnection* m_connection = nullptr;
};
