#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"

namespace Modeller {
namespace {

// The heights between which the program sets the top's origin, above the base's.
constexpr float LowestTop = 0.7f, HighestTop = 1.0f;
constexpr float Thickness = 0.04f;

TEST(GalleryTable, TopIsSizedAboutTheMiddleOfItsSurface) {
    const Model top = *Build("gallery_table_top");
    Testing::ExpectClosedAndOutward(top, "gallery_table_top");
    const Bounds extent = top.Extent();
    EXPECT_NEAR(extent.max.y, 0, 1e-3f);
    EXPECT_NEAR(extent.min.x, -0.6f, 1e-3f);
    EXPECT_NEAR(extent.max.x, 0.6f, 1e-3f);
    EXPECT_NEAR(extent.min.z, -0.4f, 1e-3f);
    EXPECT_NEAR(extent.max.z, 0.4f, 1e-3f);
}

TEST(GalleryTable, SleeveHidesTheBaseAtEveryHeight) {
    const Model base = *Build("gallery_table_base");
    const Model top = *Build("gallery_table_top");
    Testing::ExpectClosedAndOutward(base, "gallery_table_base");
    const Bounds pedestal = base.Extent();
    EXPECT_NEAR(pedestal.min.y, 0, 0.01f) << "the base stands on the floor";

    // The sleeve's walls are what hangs below the slab; its inner faces are the walls' nearer
    // sides to the middle.
    Vec2 inner{std::numeric_limits<float>::max()};
    float sleeveBottom = 0;
    for (const Mesh& mesh : top.meshes) {
        const Bounds wall = mesh.Extent();
        if (wall.min.y > -2 * Thickness) continue;
        sleeveBottom = std::min(sleeveBottom, wall.min.y);
        const Vec3 size = wall.Size();
        if (size.x < size.z)
            inner.x = std::min({inner.x, std::abs(wall.min.x), std::abs(wall.max.x)});
        else
            inner.y = std::min({inner.y, std::abs(wall.min.z), std::abs(wall.max.z)});
    }
    // Narrower than the sleeve, so that it never pokes through it.
    EXPECT_LT(pedestal.max.x, inner.x);
    EXPECT_GT(pedestal.min.x, -inner.x);
    EXPECT_LT(pedestal.max.z, inner.y);
    EXPECT_GT(pedestal.min.z, -inner.y);
    for (const float height : {LowestTop, HighestTop}) {
        EXPECT_LT(height + sleeveBottom, pedestal.max.y) << "a gap shows at " << height;
        EXPECT_GT(height - Thickness, pedestal.max.y) << "the base hits the top at " << height;
    }
}

}  // namespace
}  // namespace Modeller
