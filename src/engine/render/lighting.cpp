/*
 * Fits shadows and haze to the bounds of a place; the indoor setting starts from the outdoor one
 * and replaces its light.
 */
#include "engine/render/lighting.h"

namespace Engine {

Environment Environment::Outdoors(const Bounds& site) {
    constexpr float HazeInRadii = 8;
    Environment environment;
    if (site.Empty()) return environment;
    environment.shadowCenter = site.Center();
    // Half the diagonal reaches the box's corners. A diagonal of 100 gives a radius of 50 and a
    // haze of 400, so the default 2500 stays; it gives way above a radius of 312.5.
    environment.shadowRadius = glm::length(site.Size()) / 2;
    environment.hazeDistance =
        std::max(environment.hazeDistance, environment.shadowRadius * HazeInRadii);
    return environment;
}

Environment Environment::Indoors(const Bounds& room, float ceiling) {
    Environment environment = Outdoors(room);
    environment.sunElevation = 64;
    environment.sunColor = Color::FromHex(0xFFF9F0);
    environment.sunIntensity = 0.5f;
    environment.ambientAbove = Color::FromHex(0xD2D5DA);
    environment.ambientBelow = Color::FromHex(0xB4B2AE);
    environment.shadowCeiling = ceiling;
    return environment;
}

}  // namespace Engine
