#include "modeller/picture/lighting.h"

#include <cmath>

namespace Modeller::Lighting {

Vec3 Sky(Vec3 direction) {
    const float height = direction.y;
    if (height < 0) {
        // The floor brightens toward the horizon, where it meets the sky.
        return Engine::Lerp(Horizon * 0.8f, Floor, std::min(1.0f, -height * 4));
    }
    return Engine::Lerp(Horizon, Zenith, std::pow(height, 0.6f));
}

std::uint8_t Encode(float light) {
    const float x = std::max(0.0f, light * Exposure);
    // A filmic curve, fitted.
    const float mapped =
        Engine::Clamp01(x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f));
    const float encoded =
        mapped <= 0.0031308f ? mapped * 12.92f : 1.055f * std::pow(mapped, 1 / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

}  // namespace Modeller::Lighting
