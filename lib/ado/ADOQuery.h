/*
 * Declares a dataset that stores its query as lines beside the command text inherited from its
 * base. Parameters are held by value and live exactly as long as the query.
 */
#pragma once
// A dataset whose command is SQL text.
#include "ado/CustomADODataSet.h"
#include "ado/Parameters.h"

#include <string>
#include <vector>

class TADOQuery : public TCustomADODataSet {
public:
    explicit TADOQuery(TComponent* owner);
    const TClassInfo& ClassType() const override;

    const std::vector<std::string>& SQL() const { return m_sql; }
    void SetSQL(const std::vector<std::string>& lines);
    TParameters* Parameters() const { return &m_parameters; }

    static const TClassInfo Class;

private:
    std::vector<std::string> m_sql;
    // Mutable so that the const getter can hand out a pointer through which the parameters may be
    // changed.
    mutable TParameters m_parameters;
};
