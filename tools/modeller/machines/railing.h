#pragma once

#include "modeller/model/model.h"
#include "modeller/model/palette.h"

namespace Modeller {

/// A railing of posts with a hand rail and a knee rail, along a path of points on the floor it
/// guards. It is too fine for the table.
struct RailingShape {
    float height = 1.05f;
    float postSpacing = 1.6f;
    Material material = SafetyYellow;
};

Model Railing(const std::vector<Vec3>& path, const RailingShape& shape = {});

}  // namespace Modeller
