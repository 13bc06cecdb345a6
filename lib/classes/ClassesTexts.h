#pragma once
// Texts of the component and streaming layer.
#include <string_view>

namespace ClassesTexts {
inline constexpr std::string_view InvalidImage = "Invalid stream format";
inline constexpr std::string_view ReadError = "Stream read error";
inline constexpr std::string_view InvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view UnknownProperty = "Property %s does not exist";
inline constexpr std::string_view ClassNotFound = "Class %s not found";
inline constexpr std::string_view DuplicateName = "A component named %s already exists";
inline constexpr std::string_view InvalidName = "'%s' is not a valid component name";
inline constexpr std::string_view PropertyException = "Error reading %s%s%s: %s";
inline constexpr std::string_view ResNotFound = "Resource %s not found";
inline constexpr std::string_view UnresolvedReference = "Unresolved reference to '%s'";
inline constexpr std::string_view MethodNotFound = "Method '%s' not found";
inline constexpr std::string_view ParseError = "%s on line %d";
} // namespace ClassesTexts
