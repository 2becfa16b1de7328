/*
 * Times repeated calls on the steady clock, which changes to the system's time cannot move, and
 * reduces such samples to a median.
 */
#include "frame_timing.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Bench {

std::vector<double> TimeFrames(int count, const std::function<void()>& frame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    times.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

double Median(std::vector<double> values) {
    if (values.empty()) throw std::invalid_argument("the median of nothing");
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Only the middle is put in place, with nothing greater before it. For {4, 1, 3, 2} that is 3;
    // the largest before it is 2, giving 2.5.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace Bench
