#include "modeller/machines/wet_parts.h"

#include "modeller/kit/regions.h"

namespace Modeller {

WetParts& WetParts::operator+=(WetParts other) {
    dry += std::move(other.dry);
    water += std::move(other.water);
    return *this;
}

Model Joined(const WetParts& parts, bool cutAway, Vec3 axis) {
    if (!cutAway) return parts.dry + parts.water;
    constexpr float Proud = 0.03f;
    return parts.dry.Cut(FrontQuarter(axis)) +
           parts.water.Cut(FrontQuarter(axis + Vec3{Proud, 0, -Proud}));
}

}  // namespace Modeller
