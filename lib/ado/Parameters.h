/*
 * Defines a named query parameter and a typed collection of such parameters.
 */
#pragma once
// The parameters of a query, stored as a collection.
#include "classes/Collection.h"

#include <string>

class TParameter : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    const TClassInfo& ClassType() const override;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    static const TClassInfo Class;

private:
    std::string m_name;
};

class TParameters : public TCollection {
public:
    TParameters();
    const TClassInfo& ClassType() const override;

    // The cast holds because the factory given to TCollection creates only TParameter objects. An
    // index out of range throws std::out_of_range in the base class.
    TParameter& Items(int index) const { return static_cast<TParameter&>(TCollection::Items(index)); }

    static const TClassInfo Class;
};
