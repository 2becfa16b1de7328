#pragma once

#include <functional>
#include <vector>

namespace Bench {

/// Wall-clock milliseconds of each of `count` calls of `frame`.
std::vector<double> TimeFrames(int count, const std::function<void()>& frame);

/// The middle value, or the mean of the middle two. Throws if there are none.
double Median(std::vector<double> values);

}  // namespace Bench
