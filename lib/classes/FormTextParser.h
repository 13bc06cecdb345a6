#pragma once
// Reads a text form description:
//   object|inherited|inline [Name:] TClass [index]  properties  child objects  end
// with values: integers (decimal or $hex), floats (suffix s single, c currency,
// d date, f double, none extended), strings ('it''s'#13#10'x' and + between
// pieces), identifiers (False, True, nil), sets [a, b], lists (v v), collections
// <item [n] ... end> and binary {hex}. Any fault is an EParserError whose
// message ends with " on line N".
#include "classes/FormDocument.h"
#include "rtl/Exception.h"

#include <string_view>

class EParserError : public Exception {
public:
    using Exception::Exception;
};

TFormObject ParseFormText(std::string_view text);
