#pragma once
// Outgoing interfaces: a container offers one connection point per event
// interface, and clients advise a sink on it to receive those events.
#include "com/ComGuard.h"
#include "com/ComPtr.h"

#include <cstdint>
#include <vector>

struct IConnectionPointContainer;

struct IConnectionPoint : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{B196B286-BAB4-101A-B69C-00AA00341D07}");

    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) = 0;
    // The sink must offer the connection interface; the cookie is never 0.
    virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
    virtual HRESULT Unadvise(uint32_t cookie) = 0;
};

struct IConnectionPointContainer : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{B196B284-BAB4-101A-B69C-00AA00341D07}");

    virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) = 0;
};

// A connection point embedded in its container: it shares the container's
// lifetime (AddRef and Release go to the container) and holds a reference to
// each advised sink until it is unadvised or the container goes.
template <class Sink>
class TConnectionPoint final : public IConnectionPoint {
public:
    TConnectionPoint(IConnectionPointContainer& container, size_t maxSinks = SIZE_MAX)
        : m_container(container), m_maxSinks(maxSinks)
    {
    }
    TConnectionPoint(const TConnectionPoint&) = delete;
    TConnectionPoint& operator=(const TConnectionPoint&) = delete;
    ~TConnectionPoint() = default;

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        if (iid != IUnknown::InterfaceId && iid != IConnectionPoint::InterfaceId) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return m_container.AddRef(); }
    uint32_t Release() override { return m_container.Release(); }

    HRESULT GetConnectionInterface(IID* iid) override
    {
        if (!iid) return E_POINTER;
        *iid = Sink::InterfaceId;
        return S_OK;
    }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override
    {
        if (!out) return E_POINTER;
        m_container.AddRef();
        *out = &m_container;
        return S_OK;
    }
    HRESULT Advise(IUnknown* sink, uint32_t* cookie) override
    {
        if (!cookie) return E_POINTER;
        *cookie = 0;
        if (!sink) return E_POINTER;
        if (m_sinks.size() >= m_maxSinks) return CONNECT_E_ADVISELIMIT;
        TComPtr<Sink> typed;
        if (FAILED(sink->QueryInterface(Sink::InterfaceId, typed.PutVoid())))
            return CONNECT_E_CANNOTCONNECT;
        return ComGuard([&] {
            m_sinks.push_back({m_nextCookie, std::move(typed)});
            *cookie = m_nextCookie++;
            return S_OK;
        });
    }
    HRESULT Unadvise(uint32_t cookie) override
    {
        for (auto it = m_sinks.begin(); it != m_sinks.end(); ++it) {
            if (it->cookie == cookie) {
                TComPtr<Sink> released = std::move(it->sink);
                m_sinks.erase(it);
                return S_OK;
            }
        }
        return CONNECT_E_NOCONNECTION;
    }

    // The container's FindConnectionPoint when this is its only point: hands
    // the point out for its own interface, refuses any other.
    HRESULT Find(const IID& iid, IConnectionPoint** out)
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != Sink::InterfaceId) return CONNECT_E_NOCONNECTION;
        AddRef();
        *out = this;
        return S_OK;
    }

    // Raises an event on every advised sink, in order of advice. Works on a
    // copy, so a sink may unadvise from inside the event.
    template <class Event>
    void ForEachSink(Event event) const
    {
        auto connections = m_sinks;
        for (const auto& connection : connections) event(*connection.sink.Get());
    }
    size_t SinkCount() const { return m_sinks.size(); }

private:
    struct TConnection {
        uint32_t cookie;
        TComPtr<Sink> sink;
    };

    IConnectionPointContainer& m_container;
    size_t m_maxSinks;
    uint32_t m_nextCookie = 1;
    std::vector<TConnection> m_sinks;
};
