#include "game/core/fps_counter.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "game/core/render_controller.h"

namespace Game {

using namespace Engine;

void FpsCounter::Start() {
    fpsText = GetObject().GetComponent<Label>();
    timeleft = updateInterval;
}

void FpsCounter::Update() {
    // A paused clock gives frames of no time, whose rate is no number.
    if (const float frameTime = Time::Delta(); frameTime > 0) {
        timeleft -= frameTime;
        accum += Time::Scale() / frameTime;
        ++frames;
    }
    if (timeleft <= 0 && frames > 0) {
        // The default rounding mode takes a tie to the even neighbour.
        currentFps = static_cast<int>(std::lrint(accum / static_cast<float>(frames)));
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
    const RenderController* controller = RenderController::Instance();
    if (fpsText && controller) {
        std::array<char, 32> text{};
        const auto written = fmt::format_to_n(text.data(), text.size(), "{} / {:.2f}", currentFps,
                                              controller->RenderViewportScale());
        fpsText->SetText({text.data(), std::min(written.size, text.size())});
    }
}

}  // namespace Game
