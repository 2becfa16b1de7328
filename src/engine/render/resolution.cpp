/*
 * Turns the scales into pixel sizes and moves the viewport scale with the measured frame time.
 */
#include "engine/render/resolution.h"

namespace Engine {
namespace {

constexpr float SmallestScale = 0.1f;
constexpr float LargestScale = 2;

// Shares of the budget. Between the two the scale rests, so that it does not hunt.
constexpr float Late = 1.0f;
constexpr float Early = 0.8f;
constexpr float ShrinkStep = 0.02f;
constexpr float GrowStep = 0.002f;

// Limits the scale before rounding, then keeps each side at 1 or more: 4 pixels at 0.1 round to 0
// and become 1.
PixelSize Scaled(PixelSize size, float scale, float largest) {
    return glm::max(PixelSize{glm::round(Vec2{size} * std::clamp(scale, SmallestScale, largest))},
                    1);
}

}  // namespace

PixelSize Resolution::EyeTextureSize(PixelSize recommended) const {
    return Scaled(recommended, eyeTextureScale, LargestScale);
}

PixelSize Resolution::ViewportSize(PixelSize whole) const {
    return Scaled(whole, viewportScale, 1);
}

PixelSize Resolution::DrawnSize(PixelSize viewport) const {
    return Scaled(viewport, renderScale, LargestScale);
}

void Resolution::Adapt(float frameTime, float budget) {
    if (!dynamic) return;
    // With a budget of 10 ms, frames over 10 shrink the scale and those under 8 grow it. Falling
    // from 1 to 0.6 takes about 20 frames, and climbing back about 200.
    if (frameTime > budget * Late) viewportScale -= ShrinkStep;
    if (frameTime < budget * Early) viewportScale += GrowStep;
    const float highest = std::clamp(maxDynamicScale, SmallestScale, 1.0f);
    // `highest` is settled first because `std::clamp` is undefined when its bounds are crossed.
    const float lowest = std::clamp(minDynamicScale, SmallestScale, highest);
    viewportScale = std::clamp(viewportScale, lowest, highest);
}

}  // namespace Engine
