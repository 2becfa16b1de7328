#pragma once

#include <algorithm>

namespace Game {

/// The count of a laser's dwell on a button or a flag label. It starts below zero, so that the bar
/// stays empty for a moment, and fires once it reaches 1: 1.2 s after the laser arrived.
class DwellProgress {
public:
    static constexpr float LeadIn = -0.2f;
    static constexpr float AfterLeaving = -0.5f;
    static constexpr float Full = 1;
    /// From firing to the delayed call that lets go of the selection.
    static constexpr float UnselectDelay = 0.4f;

    float Progress() const { return progress; }
    bool Running() const { return running; }
    /// What a bar shows: nothing while the count is below zero.
    float Fill() const { return std::max(progress, 0.0f); }

    void Start() {
        progress = LeadIn;
        running = true;
    }
    void Stop() {
        progress = AfterLeaving;
        running = false;
    }
    /// True on the step that fires; it then stays stopped until started again.
    bool Advance(float seconds) {
        if (!running) return false;
        progress += seconds;
        if (progress < Full) return false;
        running = false;
        progress = Full;
        return true;
    }

private:
    float progress = 0;
    bool running = false;
};

}  // namespace Game
