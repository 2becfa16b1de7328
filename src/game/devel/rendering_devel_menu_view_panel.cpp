#include "game/devel/rendering_devel_menu_view_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "engine/ui/label.h"
#include "game/core/render_controller.h"

namespace Game {

using namespace Engine;

namespace {

/// Two decimals, taken from the scale's seven significant digits with halves rounded up, so that
/// 0.9 × 0.95 reads 0.86 although the float product lies just below 0.855.
std::string TwoDecimals(float scale) {
    constexpr int Significant = 7;
    constexpr float Huge = 1e9f;  // Its hundredths would not fit in 64 bits.
    if (!std::isfinite(scale) || std::fabs(scale) >= Huge) return fmt::format("{:.2f}", scale);

    // "d.dddddde-xx": the seven digits, then the power of ten of the first.
    const std::string scientific = fmt::format("{:.{}e}", std::fabs(scale), Significant - 1);
    std::int64_t hundredths =
        std::stoll(scientific.substr(0, 1) + scientific.substr(2, Significant - 1));
    const int shift = std::stoi(scientific.substr(Significant + 2)) - (Significant - 1) + 2;
    for (int up = 0; up < shift; ++up) hundredths *= 10;
    if (shift < 0) {
        constexpr int Vanishing = Significant + 1;  // Ten to it is more than twice any digits.
        std::int64_t divisor = 1;
        for (int down = 0; down < std::min(-shift, Vanishing); ++down) divisor *= 10;
        hundredths = (hundredths + divisor / 2) / divisor;
    }
    const char* sign = scale < 0 && hundredths > 0 ? "-" : "";
    return fmt::format("{}{}.{:02}", sign, hundredths / 100, hundredths % 100);
}

void Show(const Ref<Label>& label, float scale) {
    if (label) label->SetText(TwoDecimals(scale));
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Puts every scale where dynamic resolution starts from.
void ResetScales(RenderController& controller) {
    const float upper = controller.XrtMaxDynamicResolutionScale();
    controller.SetEyeTextureResolutionScale(upper);
    controller.SetRenderViewportScale(1);
    controller.SetPlornRenderScale(upper);
}

}  // namespace

void RenderingDevelMenuViewPanel::PlornPlus() {
    if (auto* controller = RenderController::Instance()) {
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
        controller->SetRenderViewportScale(
            std::min(controller->RenderViewportScale() + ScaleStep, MaxViewportScale));
    }
}

void RenderingDevelMenuViewPanel::RenderScaleMinus() {
    if (auto* controller = RenderController::Instance()) {
        controller->SetRenderViewportScale(
            std::max(controller->RenderViewportScale() - ScaleStep, MinScale));
    }
}

void RenderingDevelMenuViewPanel::EnableXrtDynamicResolution() {
    if (auto* controller = RenderController::Instance()) {
        ResetScales(*controller);
        controller->SetXrtDynamicResolutionEnabled(true);
    }
    UpdateView();
}

void RenderingDevelMenuViewPanel::DisableXrtDynamicResolution() {
    if (auto* controller = RenderController::Instance()) {
        controller->SetXrtDynamicResolutionEnabled(false);
        ResetScales(*controller);
    }
    UpdateView();
}

void RenderingDevelMenuViewPanel::UpdateView() {
    if (fpsText) fpsText->SetText(fmt::format("{}", currentFps));
    const RenderController* controller = RenderController::Instance();
    if (!controller) return;
    const float eyeTexture = controller->EyeTextureResolutionScale();
    const float viewport = controller->RenderViewportScale();
    Show(computedRenderScaleText, eyeTexture * viewport);
    Show(eyeTextureResolutionScaleText, eyeTexture);
    Show(renderViewportScaleText, viewport);
    Show(plornRenderScaleText, controller->PlornRenderScale());
    Show(xrtMinDynamicResolutionScaleText, controller->XrtMinDynamicResolutionScale());
    Show(xrtMaxDynamicResolutionScaleText, controller->XrtMaxDynamicResolutionScale());
    const bool dynamic = controller->XrtDynamicResolutionEnabled();
    if (xrtDynamicResolutionText) xrtDynamicResolutionText->SetText(dynamic ? "True" : "False");
    Show(disableXrtDynamicResolutionButton, dynamic);
    Show(enableXrtDynamicResolutionButton, !dynamic);
    for (const auto& button : minusPlusButtons) Show(button, !dynamic);
}

void RenderingDevelMenuViewPanel::CalculateFps() {
    // A paused clock gives frames of no time, whose rate is no number.
    if (const float frameTime = Time::Delta(); frameTime > 0) {
        timeleft -= frameTime;
        accum += Time::Scale() / frameTime;
        ++frames;
    }
    if (timeleft <= 0 && frames > 0) {
        // The default rounding mode takes a tie to the even neighbour.
        currentFps = static_cast<int>(std::lrint(accum / static_cast<float>(frames)));
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
}

void RenderingDevelMenuViewPanel::Update() {
    CalculateFps();
    UpdateView();
}

}  // namespace Game
