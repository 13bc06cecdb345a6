#pragma once
// Texts of the COM layer.
#include <string_view>

namespace ComTexts {
inline constexpr std::string_view InterfaceNotSupported = "Interface not supported";
} // namespace ComTexts
