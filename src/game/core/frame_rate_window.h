#pragma once

namespace Game {

/// The mean of the frames' own rates over windows of game time, so that the rate it gives
/// changes at most once a window.
class FrameRateWindow {
public:
    /// Starts a window of `interval` seconds.
    void Begin(float interval) { timeleft = interval; }
    /// Counts this frame; when the window is over, takes its mean and starts the next one.
    void Count(float interval);

    int CurrentFps() const { return currentFps; }

private:
    float accum = 0;  ///< Sum of the frames' rates.
    int frames = 0;
    float timeleft = 0;
    int currentFps = 0;
};

}  // namespace Game
