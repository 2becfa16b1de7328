#include <gtest/gtest.h>

#include "../exhibit_checks.h"
#include "modeller/picture/ray_scene.h"

namespace Modeller {
namespace {

class ReactorHall : public testing::TestWithParam<const char*> {};

// The reactors stand indoors, lit as a hall: a gap in the roof would show the sky above them.
TEST_P(ReactorHall, IsRoofedOverItsWholeFloor) {
    const Model& model = Testing::Built(GetParam());
    const Bounds extent = model.Extent();
    const RayScene scene{model.meshes};
    constexpr int Steps = 8;
    constexpr float Margin = 1;  // Metres in from the walls' outer faces.
    for (int i = 0; i <= Steps; ++i) {
        for (int j = 0; j <= Steps; ++j) {
            const float x =
                glm::mix(extent.min.x + Margin, extent.max.x - Margin, i / float(Steps));
            const float z =
                glm::mix(extent.min.z + Margin, extent.max.z - Margin, j / float(Steps));
            EXPECT_TRUE(scene.Occluded({x, 0.5f, z}, {0, 1, 0}, 0, 2 * extent.Size().y))
                << GetParam() << " is open to the sky above " << x << ", " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exhibits, ReactorHall,
                         testing::Values("pwr_reactor", "bwr_reactor", "smr_reactor", "sf_reactor",
                                         "tokamak_reactor"));

}  // namespace
}  // namespace Modeller
