#pragma once
// A list of items of one class, owned by the collection (status-bar panels,
// query parameters); stored in a description as <item … end>.
#include "classes/Persistent.h"

#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection& collection) : m_collection(collection) {}
    const TClassInfo& ClassType() const override;
    TCollection& Collection() const { return m_collection; }
    int Index() const;
    static const TClassInfo Class;

private:
    TCollection& m_collection;
};

class TCollection : public TPersistent {
public:
    using TItemFactory = TCollectionItem* (*)(TCollection&);

    explicit TCollection(TItemFactory createItem) : m_createItem(createItem) {}
    ~TCollection() override;
    const TClassInfo& ClassType() const override;

    TCollectionItem& Add();
    void Clear();
    int Count() const { return int(m_items.size()); }
    TCollectionItem& Items(int index) const { return *m_items.at(std::size_t(index)); }
    int IndexOf(const TCollectionItem& item) const;

    // Called after items are added or removed.
    virtual void Changed() {}

    static const TClassInfo Class;

private:
    void FreeItems(); // the last added first

    TItemFactory m_createItem;
    std::vector<TCollectionItem*> m_items;
};
