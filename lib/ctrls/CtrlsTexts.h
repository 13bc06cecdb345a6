/*
 * Message texts as compile-time string views; being inline, they can be included in several
 * sources without duplicate definitions.
 */
#pragma once
// Texts of the controls layer.
#include <string_view>

namespace CtrlsTexts {
inline constexpr std::string_view InvalidComCtl32 = "This control requires version 4.70 or greater of COMCTL32.DLL";
inline constexpr std::string_view InvalidDate = "Invalid argument to date encode";
inline constexpr std::string_view InvalidTime = "Invalid argument to time encode";
// The %s stands for one string, and the quotes around it belong to the message.
inline constexpr std::string_view InvalidDateTime = "'%s' is not a valid date and time";
inline constexpr std::string_view InvalidDayOfWeek = "Invalid day of the week";
} // namespace CtrlsTexts
