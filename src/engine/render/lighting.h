#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

/// Sun, sky and air. The defaults are a fine day out of doors.
struct Environment {
    float sunElevation = 48;  ///< Degrees above the horizon; at least 10.
    float sunAzimuth = 215;   ///< The yaw at which the sun stands.
    Color sunColor = Color::FromHex(0xFFF6E6);
    float sunIntensity = 0.85f;  ///< 1 shows a surface that faces the sun in its own colour.

    Color ambientAbove = Color::FromHex(0xB4BFD0);  ///< Light on what faces up.
    Color ambientBelow = Color::FromHex(0x8C8A84);

    Color zenithColor = Color::FromHex(0x4A8BDC);
    Color horizonColor = Color::FromHex(0xD2E3F2);  ///< Also the haze's.
    Color groundColor = Color::FromHex(0xB5C4CC);   ///< The sky's, below the horizon.
    float cloudCover = 0.45f;
    float hazeDistance = 2500;  ///< Metres at which half of a thing's colour is lost.

    /// Shadows fall within this sphere. They are sharpest near the viewer, whatever its size.
    Vec3 shadowCenter{0};
    float shadowRadius = 30;
    float shadowStrength = 1;
    /// Nothing above this height casts a shadow, so that the sun can light a room with a roof.
    float shadowCeiling = std::numeric_limits<float>::max();

    /// A site under the open sky.
    static Environment Outdoors(const Bounds& site);
    /// Even, neutral light from high above, through whatever is higher than `ceiling`.
    static Environment Indoors(const Bounds& room, float ceiling);
};

/// Lights its scene. The first enabled one counts; with none, a default `Environment` does.
class Lighting final : public Component {
public:
    Environment environment;
};

}  // namespace Engine
