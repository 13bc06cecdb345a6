/*
 * Holds the messages and the description keywords as compile-time constants, one shared copy for
 * the whole program. Messages with %s or %d are patterns for Format, so their arguments must match
 * the placeholders in number, order and type.
 */
#pragma once
// Texts of the component and streaming layer.
#include <string_view>

namespace ClassesTexts {
inline constexpr std::string_view InvalidImage = "Invalid stream format";
inline constexpr std::string_view ReadError = "Stream read error";
inline constexpr std::string_view InvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view UnknownProperty = "Property %s does not exist";
// CreateComponent also uses this for a class that is known but has no construct function.
inline constexpr std::string_view ClassNotFound = "Class %s not found";
inline constexpr std::string_view DuplicateName = "A component named %s already exists";
inline constexpr std::string_view InvalidName = "'%s' is not a valid component name";
// The first three parts are joined without a gap, so the separator is an argument too: "Form1",
// "." and "Caption" give "Error reading Form1.Caption: " followed by the reason.
inline constexpr std::string_view PropertyException = "Error reading %s%s%s: %s";
inline constexpr std::string_view ResNotFound = "Resource %s not found";
inline constexpr std::string_view UnresolvedReference = "Unresolved reference to '%s'";
inline constexpr std::string_view MethodNotFound = "Method '%s' not found";
inline constexpr std::string_view ParseError = "%s on line %d";
// Form descriptions: text syntax and stream limits.
inline constexpr std::string_view IdentifierExpected = "Identifier expected";
inline constexpr std::string_view SymbolExpected = "'%s' expected";
inline constexpr std::string_view InvalidString = "Invalid string constant";
inline constexpr std::string_view InvalidBinary = "Invalid binary value";
// The quotes belong to the text, so the argument is passed bare: 12x gives "'12x' is not a valid
// integer value".
inline constexpr std::string_view InvalidInteger = "'%s' is not a valid integer value";
inline constexpr std::string_view InvalidFloat = "'%s' is not a valid floating point value";
inline constexpr std::string_view NestingTooDeep = "Description nested too deeply";
// The limit is spelled out here and does not follow a change made elsewhere.
inline constexpr std::string_view NameTooLong = "Name longer than 255 characters";
inline constexpr std::string_view NoTextForm = "Value has no text form";
inline constexpr std::string_view InvalidIdentifier = "'%s' is not a valid identifier";
// Words of the text form, shared by its parser and writer and the stream reader.
inline constexpr std::string_view ObjectKeyword = "object";
// These words are part of the stored format, not display text; translating one would change which
// descriptions can be read.
inline constexpr std::string_view InheritedKeyword = "inherited";
inline constexpr std::string_view InlineKeyword = "inline";
inline constexpr std::string_view EndKeyword = "end";
inline constexpr std::string_view ItemKeyword = "item";
inline constexpr std::string_view FalseIdent = "False";
inline constexpr std::string_view TrueIdent = "True";
inline constexpr std::string_view NilIdent = "nil";
} // namespace ClassesTexts
