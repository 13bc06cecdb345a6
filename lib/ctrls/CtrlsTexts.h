#pragma once
#include <string_view>

namespace CtrlsTexts {
inline constexpr std::string_view InvalidComCtl32 = "This control requires version 4.70 or greater of COMCTL32.DLL";
} // namespace CtrlsTexts
