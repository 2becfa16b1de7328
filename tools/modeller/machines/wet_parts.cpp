/*
 * Keeps metal and water as two models until the last step, where each is cut by its own region.
 */
#include "modeller/machines/wet_parts.h"

#include "modeller/kit/regions.h"

namespace Modeller {

WetParts& WetParts::operator+=(WetParts other) {
    dry += std::move(other.dry);
    water += std::move(other.water);
    return *this;
}

namespace {

/// How far the water's cut stands in front of the metal's.
constexpr float Proud = 0.03f;

}  // namespace

Model Joined(const WetParts& parts, bool cutAway, Vec3 axis) {
    if (!cutAway) return parts.dry + parts.water;
    // Moving the corner toward +x and -z shrinks the quarter taken from the water, so both its cut
    // faces stand proud.
    return parts.dry.Cut(FrontQuarter(axis)) +
           parts.water.Cut(FrontQuarter(axis + Vec3{Proud, 0, -Proud}));
}

Model JoinedCutBy(const WetParts& parts, Vec3 point, Vec3 normal) {
    // Normalized first, so that the offset doesn't depend on the length of `normal`.
    const Vec3 beyond = Engine::Normalized(normal) * Proud;
    return parts.dry.Cut(HalfSpace(point, normal)) +
           parts.water.Cut(HalfSpace(point + beyond, normal));
}

}  // namespace Modeller
