/*
 * Publishes a query's SQL as a list of lines and passes it to the command as one text. The lines
 * are kept as well, since the joined text cannot always be split back into the same list.
 */
#include "ado/ADOQuery.h"

#include "classes/Published.h"

namespace {
constexpr TPropInfo ADOQueryProperties[] = {
    StringListProperty<&TADOQuery::SQL, &TADOQuery::SetSQL>("SQL"),
    ClassProperty<&TADOQuery::Parameters>("Parameters", TParameters::Class),
};

// The query text as the command gets it: the lines, each ended by a line break.
std::string JoinedLines(const std::vector<std::string>& lines)
{
    // {"select *", "from t"} becomes "select *\nfrom t\n"; an empty list gives an empty text.
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}
} // namespace

constinit const TClassInfo TADOQuery::Class{
    .name = "TADOQuery",
    .parent = &TCustomADODataSet::Class,
    .properties = ADOQueryProperties,
    .construct = ConstructIn<TADOQuery>,
};

TADOQuery::TADOQuery(TComponent* owner) : TCustomADODataSet(owner) {}

const TClassInfo& TADOQuery::ClassType() const
{
    return Class;
}

void TADOQuery::SetSQL(const std::vector<std::string>& lines)
{
    // The command goes first, so if it throws, SQL() still returns the old lines.
    SetCommandText(JoinedLines(lines));
    m_sql = lines;
}
