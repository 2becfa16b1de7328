#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace Orvanta {

/// Measures real frames.
class FrameClock {
public:
    /// Seconds since the last call. A stall counts as a short frame, so that it skips no dwell.
    double Tick() {
        constexpr double LongestFrame = 1.0 / 3;
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(last, now);
        return std::min(passed.count(), LongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
};

}  // namespace Orvanta
