#pragma once
// ASCII identifiers, as component names, class names and the text form's
// words are: a letter or "_", then letters, digits and "_".
#include <algorithm>
#include <string_view>

inline bool IsIdentStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

inline bool IsIdentChar(char c)
{
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

inline bool IsValidIdent(std::string_view name)
{
    return !name.empty() && IsIdentStart(name.front()) && std::all_of(name.begin(), name.end(), IsIdentChar);
}
