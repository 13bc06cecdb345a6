#pragma once
// Owns one reference to an interface: released when the pointer goes.
#include "com/Unknown.h"

#include <utility>

template <class I>
class TComPtr {
public:
    TComPtr() = default;
    TComPtr(std::nullptr_t) {}
    // Takes a reference of its own; the caller keeps theirs.
    explicit TComPtr(I* p) : m_p(p) { AddRefHeld(); }
    TComPtr(const TComPtr& other) : m_p(other.m_p) { AddRefHeld(); }
    TComPtr(TComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~TComPtr() { Reset(); }

    TComPtr& operator=(const TComPtr& other)
    {
        TComPtr(other).Swap(*this);
        return *this;
    }
    TComPtr& operator=(TComPtr&& other) noexcept
    {
        TComPtr(std::move(other)).Swap(*this);
        return *this;
    }
    TComPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    // Adopts a reference the caller already owns (for example one handed out by a call).
    static TComPtr Attach(I* p)
    {
        TComPtr result;
        result.m_p = p;
        return result;
    }
    // Gives up the reference without releasing it.
    I* Detach() { return std::exchange(m_p, nullptr); }

    void Reset()
    {
        if (I* p = std::exchange(m_p, nullptr)) p->Release();
    }
    void Swap(TComPtr& other) noexcept { std::swap(m_p, other.m_p); }

    I* Get() const { return m_p; }
    I* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    // For out parameters: drops the current reference, then receives a new one.
    I** Put()
    {
        Reset();
        return &m_p;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    template <class J>
    HRESULT As(TComPtr<J>& out) const
    {
        if (!m_p) {
            out.Reset();
            return E_POINTER;
        }
        return m_p->QueryInterface(J::InterfaceId, out.PutVoid());
    }

    friend bool operator==(const TComPtr& a, const TComPtr& b) { return a.m_p == b.m_p; }
    friend bool operator==(const TComPtr& a, std::nullptr_t) { return a.m_p == nullptr; }

private:
    void AddRefHeld()
    {
        if (m_p) m_p->AddRef();
    }

    I* m_p = nullptr;
};
