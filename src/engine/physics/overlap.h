#pragma once

#include <array>

#include "engine/physics/rounded_box.h"

namespace Engine {

/// Whether two solids in the same space touch.
bool Overlap(const RoundedBox& a, const RoundedBox& b);
bool Overlap(const RoundedBox& shape, const std::array<Vec3, 3>& triangle);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

}  // namespace Engine
