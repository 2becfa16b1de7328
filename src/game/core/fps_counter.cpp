/*
 * Feeds each frame to the rate window and writes the window's last mean beside the viewport scale.
 */
#include "game/core/fps_counter.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "game/core/render_controller.h"
#include "game/core/two_decimals.h"

namespace Game {

using namespace Engine;

void FpsCounter::Start() {
    fpsText = GetObject().GetComponent<Label>();
    // Otherwise the window would begin with no time left and close on the first frame it counts.
    window.Begin(updateInterval);
}

void FpsCounter::Update() {
    window.Count(updateInterval);
    const RenderController* controller = RenderController::Instance();
    if (fpsText && controller) {
        fpsText->SetText(fmt::format("{} / {}", window.CurrentFps(),
                                     TwoDecimals(controller->RenderViewportScale())));
    }
}

}  // namespace Game
