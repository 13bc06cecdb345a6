#pragma once
// Writes a form description as text, laid out as Delphi does (two-space
// indentation, one property a line). Floats get the fewest digits that read
// back to the same value of their type. Whatever it writes, ParseFormText
// reads; a value with no text form (a NaN, a name that is no identifier)
// raises EFilerError.
#include "classes/FormDocument.h"

#include <string>

std::string WriteFormText(const TFormObject& root);
