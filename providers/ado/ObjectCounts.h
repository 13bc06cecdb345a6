#pragma once
// Objects made and destroyed per class, so tests can audit that every object
// is released exactly once.
#include "com/ModuleEntry.h"

#include <atomic>

struct TClassCounter {
    std::atomic<uint32_t> created{0};
    std::atomic<uint32_t> destroyed{0};

    TComObjectCounts Snapshot() const { return {created.load(), destroyed.load()}; }
};

// A member of each counted object: counts it in at construction, out at destruction.
class TCountedObject {
public:
    explicit TCountedObject(TClassCounter& counter) : m_counter(counter) { ++m_counter.created; }
    ~TCountedObject() { ++m_counter.destroyed; }
    TCountedObject(const TCountedObject&) = delete;
    TCountedObject& operator=(const TCountedObject&) = delete;

private:
    TClassCounter& m_counter;
};

TClassCounter& ConnectionCounter();
TClassCounter& CommandCounter();
