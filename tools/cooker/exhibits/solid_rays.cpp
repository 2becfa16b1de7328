/*
 * Builds the full-size ray scene and tests sight lines between two points in it.
 */
#include "cooker/exhibits/solid_rays.h"

namespace Cooker {

Modeller::RayScene FullSizeSolids(const Modeller::Model& model) {
    return Modeller::RayScene{
        model.Without(Modeller::Detail | Modeller::NoCollision | Modeller::TableOnly).meshes};
}

bool Blocked(const Modeller::RayScene& solids, Engine::Vec3 from, Engine::Vec3 to, float spare) {
    const float length = glm::distance(from, to);
    // Also keeps equal points from a division by zero below.
    if (length <= spare) return false;
    return solids.Occluded(from, (to - from) / length, 0, length - spare);
}

}  // namespace Cooker
