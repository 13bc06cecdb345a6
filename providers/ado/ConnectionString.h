#pragma once
// Reading fields of a connection string: "Key=Value" pairs separated by ";",
// keys compared without regard to case, values optionally quoted with " or '.
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ConnectionStringField(std::string_view connectionString, std::string_view key);
