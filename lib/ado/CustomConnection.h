#pragma once
// A connection to a data store, with the datasets that use it. Connected is
// applied after loading when it was stored as True.
#include "classes/Component.h"

#include <vector>

class TDataSet;

class TCustomConnection : public TComponent {
public:
    explicit TCustomConnection(TComponent* owner);
    ~TCustomConnection() override;

    const TClassInfo& ClassType() const override;
    void Loaded() override;

    bool Connected() const { return GetConnected(); }
    void SetConnected(bool value);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    bool LoginPrompt() const { return m_loginPrompt; }
    void SetLoginPrompt(bool value) { m_loginPrompt = value; }

    int DataSetCount() const { return int(m_dataSets.size()); }
    TDataSet* DataSets(int index) const { return m_dataSets.at(size_t(index)); }
    void RegisterClient(TDataSet* dataSet);
    void UnRegisterClient(TDataSet* dataSet);

    static const TClassInfo Class;

protected:
    virtual bool GetConnected() const = 0;
    virtual void DoConnect() = 0;
    virtual void DoDisconnect() = 0;

private:
    bool m_streamedConnected = false;
    bool m_loginPrompt = false;
    std::vector<TDataSet*> m_dataSets;
};
