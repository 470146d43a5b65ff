// Registry names compare without regard to case (ASCII only, as the keys are).
#pragma once

#include <algorithm>
#include <string>

namespace vcom::detail {
inline std::string Lower(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; });
    return Text;
}
} // namespace vcom::detail
