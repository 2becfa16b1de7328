/*
 * Steps the render scales held by `RenderController` and writes them back to the labels, beside a
 * frame rate counted in `window`. The four step methods only change the controller; the text
 * follows at the next `Update`, which counts the frame first and then redraws. The two switches
 * for dynamic resolution redraw at once. The controller is looked up again on each call and may be
 * null.
 */
#include "game/devel/rendering_devel_menu_view_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/core/render_controller.h"
#include "game/core/two_decimals.h"

namespace Game {

using namespace Engine;

namespace {

void ShowScale(const Ref<Label>& label, float scale) {
    if (label) label->SetText(TwoDecimals(scale));
}

/// Puts every scale where dynamic resolution starts from.
void ResetScales(RenderController& controller) {
    // One bound serves both the eye texture and the Plorn scale. With a bound of 1.3 and the
    // viewport at 1, the computed scale is 1.3 × 1 = 1.3.
    const float upper = controller.XrtMaxDynamicResolutionScale();
    controller.SetEyeTextureResolutionScale(upper);
    controller.SetRenderViewportScale(1);
    controller.SetPlornRenderScale(upper);
}

}  // namespace

void RenderingDevelMenuViewPanel::PlornPlus() {
    if (auto* controller = RenderController::Instance()) {
        // Clamped after the step, so 1.98 goes to 2.0 rather than 2.03.
        controller->SetPlornRenderScale(
            std::min(controller->PlornRenderScale() + ScaleStep, MaxRenderScale));
    }
}

void RenderingDevelMenuViewPanel::PlornMinus() {
    if (auto* controller = RenderController::Instance()) {
        controller->SetPlornRenderScale(
            std::max(controller->PlornRenderScale() - ScaleStep, MinScale));
    }
}

void RenderingDevelMenuViewPanel::RenderScalePlus() {
    if (auto* controller = RenderController::Instance()) {
        // The viewport is a part of the eye texture, so its limit is 1: from 0.98 it goes to 1.0,
        // not 1.03.
        controller->SetRenderViewportScale(
            std::min(controller->RenderViewportScale() + ScaleStep, MaxViewportScale));
    }
}

void RenderingDevelMenuViewPanel::RenderScaleMinus() {
    if (auto* controller = RenderController::Instance()) {
        // The floor keeps repeated presses from bringing the scale down to zero: 0.12 goes to 0.1
        // and stays there.
        controller->SetRenderViewportScale(
            std::max(controller->RenderViewportScale() - ScaleStep, MinScale));
    }
}

void RenderingDevelMenuViewPanel::EnableXrtDynamicResolution() {
    if (auto* controller = RenderController::Instance()) {
        // Set before the switch, so that dynamic resolution starts from these scales.
        ResetScales(*controller);
        controller->SetXrtDynamicResolutionEnabled(true);
    }
    UpdateView();
}

void RenderingDevelMenuViewPanel::DisableXrtDynamicResolution() {
    if (auto* controller = RenderController::Instance()) {
        // The opposite order to enabling: the scales are reset once dynamic resolution is off, not
        // while it may still move the viewport.
        controller->SetXrtDynamicResolutionEnabled(false);
        ResetScales(*controller);
    }
    UpdateView();
}

void RenderingDevelMenuViewPanel::UpdateView() {
    // Comes before the controller check, so the rate is shown even without one.
    if (fpsText) fpsText->SetText(fmt::format("{}", window.CurrentFps()));
    const RenderController* controller = RenderController::Instance();
    if (!controller) return;
    const float eyeTexture = controller->EyeTextureResolutionScale();
    const float viewport = controller->RenderViewportScale();
    ShowScale(computedRenderScaleText, eyeTexture * viewport);
    ShowScale(eyeTextureResolutionScaleText, eyeTexture);
    ShowScale(renderViewportScaleText, viewport);
    ShowScale(plornRenderScaleText, controller->PlornRenderScale());
    ShowScale(xrtMinDynamicResolutionScaleText, controller->XrtMinDynamicResolutionScale());
    ShowScale(xrtMaxDynamicResolutionScaleText, controller->XrtMaxDynamicResolutionScale());
    const bool dynamic = controller->XrtDynamicResolutionEnabled();
    if (xrtDynamicResolutionText) xrtDynamicResolutionText->SetText(dynamic ? "True" : "False");
    // One flag drives both switches, so only the one that would change the state is offered.
    SetActiveIfAny(disableXrtDynamicResolutionButton, dynamic);
    SetActiveIfAny(enableXrtDynamicResolutionButton, !dynamic);
    for (const auto& button : minusPlusButtons) SetActiveIfAny(button, !dynamic);
}

void RenderingDevelMenuViewPanel::CalculateFps() { window.Count(updateInterval); }

void RenderingDevelMenuViewPanel::Update() {
    CalculateFps();
    UpdateView();
}

}  // namespace Game
