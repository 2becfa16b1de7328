#pragma once

#include <string>

namespace Game {

/// Two decimals, taken from the value's seven significant digits with halves rounded up, so that
/// 0.9 × 0.95 reads 0.86 although the float product lies just below 0.855.
std::string TwoDecimals(float value);

}  // namespace Game
