/*
 * Implements comparison and construction of form values. The comparisons go member by member and
 * recurse through the nested vectors, so two objects are equal when their whole trees are. The
 * factory functions set the type together with the one member that type uses and leave the others
 * at their defaults.
 */
#include "classes/FormDocument.h"

#include "classes/ValueWriter.h"

// Written out rather than defaulted: clang 14 recurses without end on
// defaulted comparisons of these mutually nested types.
bool TFormCollectionItem::operator==(const TFormCollectionItem& other) const
{
    return order == other.order && properties == other.properties;
}

bool TFormValue::operator==(const TFormValue& other) const
{
    // Members the type does not use are compared too, so a leftover in one of them makes two
    // values differ. A NaN in number makes a value unequal even to itself.
    return type == other.type && integer == other.integer && number == other.number && text == other.text
        && names == other.names && list == other.list && items == other.items && bytes == other.bytes;
}

bool TFormProperty::operator==(const TFormProperty& other) const
{
    return name == other.name && value == other.value;
}

bool TFormObject::operator==(const TFormObject& other) const
{
    return flags == other.flags && childPos == other.childPos && className == other.className && name == other.name
        && properties == other.properties && children == other.children;
}

TFormValue TFormValue::Integer(int64_t value)
{
    TFormValue result;
    result.type = SmallestIntegerType(value);
    result.integer = value;
    return result;
}

TFormValue TFormValue::String(std::string text)
{
    TFormValue result;
    // Chosen before the move below, which leaves text without its content.
    result.type = StringTypeFor(text);
    result.text = std::move(text);
    return result;
}

TFormValue TFormValue::Ident(std::string name)
{
    TFormValue result;
    result.type = TValueType::vaIdent;
    result.text = std::move(name);
    return result;
}

TFormValue TFormValue::Extended(long double value)
{
    TFormValue result;
    result.type = TValueType::vaExtended;
    result.number = value;
    return result;
}

TFormValue TFormValue::Boolean(bool value)
{
    TFormValue result;
    // The type alone carries the truth value; no other member is set.
    result.type = value ? TValueType::vaTrue : TValueType::vaFalse;
    return result;
}
