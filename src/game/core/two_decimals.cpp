#include "game/core/two_decimals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace Game {

std::string TwoDecimals(float value) {
    constexpr int Significant = 7;
    constexpr float Huge = 1e9f;  // Its hundredths would not fit in 64 bits.
    if (!std::isfinite(value) || std::fabs(value) >= Huge) return fmt::format("{:.2f}", value);

    // "d.dddddde-xx": the seven digits, then the power of ten of the first.
    const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), Significant - 1);
    std::int64_t hundredths =
        std::stoll(scientific.substr(0, 1) + scientific.substr(2, Significant - 1));
    const int shift = std::stoi(scientific.substr(Significant + 2)) - (Significant - 1) + 2;
    for (int up = 0; up < shift; ++up) hundredths *= 10;
    if (shift < 0) {
        constexpr int Vanishing = Significant + 1;  // Ten to it is more than twice any digits.
        std::int64_t divisor = 1;
        for (int down = 0; down < std::min(-shift, Vanishing); ++down) divisor *= 10;
        hundredths = (hundredths + divisor / 2) / divisor;
    }
    const char* sign = value < 0 && hundredths > 0 ? "-" : "";
    return fmt::format("{}{}.{:02}", sign, hundredths / 100, hundredths % 100);
}

}  // namespace Game
