#pragma once
// One advised sink on a source object's connection point, unadvised when
// this goes (or on Disconnect).
#include "com/ComPtr.h"
#include "com/ConnectionPoint.h"

class TEventConnection {
public:
    TEventConnection() = default;
    TEventConnection(const TEventConnection&) = delete;
    TEventConnection& operator=(const TEventConnection&) = delete;
    ~TEventConnection() { Disconnect(); }

    // Finds the source's connection point for `iid` and advises the sink there.
    HRESULT Connect(IUnknown& source, const IID& iid, IUnknown& sink)
    {
        Disconnect();
        TComPtr<IConnectionPointContainer> container;
        HRESULT hr = source.QueryInterface(IConnectionPointContainer::InterfaceId, container.PutVoid());
        if (FAILED(hr)) return hr;
        TComPtr<IConnectionPoint> point;
        hr = container->FindConnectionPoint(iid, point.Put());
        if (FAILED(hr)) return hr;
        hr = point->Advise(&sink, &m_cookie);
        if (FAILED(hr)) return hr;
        m_point = std::move(point);
        return hr;
    }

    void Disconnect()
    {
        if (!m_point) return;
        m_point->Unadvise(m_cookie);
        m_point.Reset();
        m_cookie = 0;
    }

    bool IsConnected() const { return bool(m_point); }

private:
    TComPtr<IConnectionPoint> m_point;
    uint32_t m_cookie = 0;
};
