#pragma once

#include <cstdint>

#include "engine/math/vector.h"

/// The world's random numbers: one seed always gives one sequence. Main thread only.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// In [0, 1).
float Value();
float Range(float low, float high);
/// One of 0 to `count` - 1.
int Index(int count);
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Engine::Random
