#pragma once

#include "modeller/model/mesh.h"

/// The light of the studio: a sun over the viewer's left shoulder and a clear sky above a pale
/// floor, in linear light.
namespace Modeller::Lighting {

inline constexpr Vec3 SunLight{2.8f, 2.62f, 2.35f};
/// The sun's disc, made wider than the real one so that shadows soften as they leave a contact.
inline constexpr float SunRadius = 0.05f;
inline constexpr Vec3 Zenith{0.28f, 0.46f, 0.80f};
inline constexpr Vec3 Horizon{0.78f, 0.86f, 0.95f};
inline constexpr Vec3 Floor{0.42f, 0.40f, 0.37f};
/// What a face gets from the whole sky when it faces up, and from the floor when it faces down.
inline constexpr Vec3 SkyFill{0.36f, 0.42f, 0.54f};
inline constexpr Vec3 FloorFill{0.20f, 0.19f, 0.17f};
/// Metres over which distant things fade halfway into the horizon's colour.
inline constexpr float HazeDistance = 2500;
inline constexpr float Exposure = 0.75f;

/// The light that comes from far away along a direction.
Vec3 Sky(Vec3 direction);

/// Linear light to an sRGB byte, with a shoulder that keeps bright paint from clipping.
std::uint8_t Encode(float light);

}  // namespace Modeller::Lighting
