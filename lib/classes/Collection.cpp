/*
 * Implements a list that owns the items its factory creates. Add and Clear call Changed once the
 * list is in its new state.
 */
#include "classes/Collection.h"

#include "classes/ClassInfo.h"

#include <algorithm>

constinit const TClassInfo TCollectionItem::Class{.name = "TCollectionItem", .parent = &TPersistent::Class};
constinit const TClassInfo TCollection::Class{.name = "TCollection", .parent = &TPersistent::Class};

const TClassInfo& TCollectionItem::ClassType() const
{
    return Class;
}

int TCollectionItem::Index() const
{
    return m_collection.IndexOf(*this);
}

TCollection::~TCollection()
{
    // Not Clear, which would call Changed when the derived class's part is already gone.
    FreeItems();
}

const TClassInfo& TCollection::ClassType() const
{
    return Class;
}

TCollectionItem& TCollection::Add()
{
    // Room is made before the item exists, so push_back cannot fail and leave a new item without
    // an owner.
    m_items.reserve(m_items.size() + 1);
    TCollectionItem* item = m_createItem(*this);
    m_items.push_back(item);
    Changed();
    return *item;
}

void TCollection::Clear()
{
    if (m_items.empty())
        return;
    FreeItems();
    Changed();
}

void TCollection::FreeItems()
{
    while (!m_items.empty()) {
        // The item is still listed while it is freed, so its Index stays valid until then.
        Free(m_items.back());
        m_items.pop_back();
    }
}

int TCollection::IndexOf(const TCollectionItem& item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), &item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}
