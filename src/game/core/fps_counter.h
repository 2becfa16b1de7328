#pragma once

#include "engine/ui/label.h"
#include "game/core/frame_rate_window.h"

namespace Game {

/// Writes "rate / viewport scale" into the label on its own object, such as "72 / 1.00". The rate
/// is the mean of the frames' own rates over each interval, so it changes at most once an
/// interval; the scale follows every frame.
class FpsCounter final : public Engine::Component {
public:
    float updateInterval = 0.5f;  ///< Seconds of game time.

    int CurrentFps() const { return window.CurrentFps(); }

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Label> fpsText;
    FrameRateWindow window;
};

}  // namespace Game
