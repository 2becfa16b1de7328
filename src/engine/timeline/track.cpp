/*
 * Works out how strongly each clip plays at a moment and when a track ends.
 */
#include "engine/timeline/track.h"

#include <algorithm>

namespace Engine {

std::optional<std::size_t> MixerFrame::Strongest() const {
    const auto strongest = std::ranges::max_element(weights);
    // With no clips, max_element returns the end, which must not be read.
    if (strongest == weights.end() || *strongest <= 0) return std::nullopt;
    return strongest - weights.begin();
}

double Track::Duration() const {
    double end = 0;
    for (const ClipTiming& timing : timings) end = std::max(end, timing.End());
    return end;
}

float Track::Weight(std::size_t clip, double time) const {
    // A copy, so that the overlaps found below replace the blends for this call alone. Clips at 0
    // to 4 and 3 to 6 cross-fade over 1 second: at 3.25 they weigh 0.75 and 0.25. A clip wholly
    // inside another keeps its own blends.
    ClipTiming own = timings[clip];
    if (time < own.start || time >= own.End()) return 0;
    for (const ClipTiming& other : timings) {
        if (other.start < own.start && other.End() > own.start && other.End() < own.End()) {
            own.blendIn = other.End() - own.start;
        }
        if (other.start > own.start && other.start < own.End() && other.End() > own.End()) {
            own.blendOut = own.End() - other.start;
        }
    }
    const auto ramp = [](double elapsed, double length) {
        // A length of 0 gives full weight at once and avoids dividing by 0.
        return elapsed < length ? elapsed / length : 1.0;
    };
    return static_cast<float>(ramp(time - own.start, own.blendIn) *
                              ramp(own.End() - time, own.blendOut));
}

}  // namespace Engine
