/*
 * Holds the messages for an ADO class that is not registered and for a command or dataset run
 * without a connection.
 */
#pragma once
// Texts of the ADO components.
#include <string_view>

namespace AdoTexts {
inline constexpr std::string_view ADOCreateError =
    "Error creating object.  Please verify that the Microsoft Data Access Components 2.1 (or later) have been "
    "properly installed";
inline constexpr std::string_view MissingConnection = "Missing Connection or ConnectionString";
} // namespace AdoTexts
