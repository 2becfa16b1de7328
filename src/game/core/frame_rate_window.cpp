#include "game/core/frame_rate_window.h"

#include <cmath>

#include "engine/system/time.h"

namespace Game {

void FrameRateWindow::Count(float interval) {
    // A paused clock gives frames of no time, whose rate is no number.
    if (const float frameTime = Engine::Time::Delta(); frameTime > 0) {
        timeleft -= frameTime;
        accum += Engine::Time::Scale() / frameTime;
        ++frames;
    }
    if (timeleft <= 0 && frames > 0) {
        // The default rounding mode takes a tie to the even neighbour.
        currentFps = static_cast<int>(std::lrint(accum / static_cast<float>(frames)));
        timeleft = interval;
        accum = 0;
        frames = 0;
    }
}

}  // namespace Game
