/*
 * Cuts simple solids by regions and checks what is left: its volume, its closure, and the colour
 * of the caps over the openings. Cut removes the region and Within keeps it. The caps are found by
 * colour and facing through one counting helper, so the tests need no knowledge of where the
 * cutter puts its vertices.
 */
#include <gtest/gtest.h>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"
#include "tools/modeller/solid_checks.h"

namespace Modeller {
namespace {

/// Counts the vertices that have a colour and face a direction.
std::size_t Showing(const Model& model, Material material, Vec3 facing) {
    std::size_t count = 0;
    for (const Mesh& mesh : model.meshes) {
        for (const Vertex& vertex : mesh.vertices) {
            // Both must match, the normal to within about 2.6 degrees, so a bevel that leans away
            // from the direction isn't counted.
            if (glm::distance(vertex.color, material.Linear()) < 1e-4f &&
                glm::dot(vertex.normal, facing) > 0.999f)
                ++count;
        }
    }
    return count;
}

struct CutCase {
    const char* what;
    Model solid;
    Region region;
    // Less than 0 where the share isn't compared.
    float keptShare;  ///< Of the whole volume.
};

TEST(Cut, ClosesWhatItKeepsWithCapsThatFaceOut) {
    // A half space takes away the side its normal points into. The box stands on y = 0, so the
    // region overlaps it in a 1 x 1 x 1 corner of its 8, leaving 7/8.
    const CutCase cases[] = {
        {"a cylinder halved", Cylinder(1, 2, Steel), HalfSpace({0, 0, 0}, {1, 0, 0}), 0.5f},
        {"a tube with its front quarter open", Tube(1, 0.6f, 2, Steel), FrontQuarter({0, 0, 0}),
         0.75f},
        {"a box with a corner boxed out", Box({2, 2, 2}, Steel, 0),
         BoxRegion({{0, 1, 0}, {5, 5, 5}}), 0.875f},
        {"a cylinder cut across, off its axis", Cylinder(1, 2, Steel),
         HalfSpace({0, 1.5f, 0}, {0.2f, 1, 0.1f}), -1},
    };
    for (const CutCase& c : cases) {
        const Model cut = c.solid.Cut(c.region);
        Testing::ExpectClosedAndOutward(cut, c.what);
        if (c.keptShare > 0) {
            EXPECT_NEAR(Testing::Volume(cut) / Testing::Volume(c.solid), c.keptShare, 2e-3f)
                << c.what;
        }
        // A cap looks into the space that was removed, which is the way the region's own plane
        // faces.
        EXPECT_GT(Showing(cut, CutFace, c.region.front().normal), 0u) << c.what;
    }
}

TEST(Cut, WithinKeepsTheRegionInTheSolidsOwnColour) {
    const Model block = Box({4, 4, 4}, GreenPaint, 0);
    // The region lies wholly inside the block, so the faces of the 2 x 2 x 2 piece are new caps.
    const Model kept = block.Within(BoxRegion({{-1, 1, -1}, {1, 3, 1}}));
    Testing::ExpectClosedAndOutward(kept, "a box kept from a bigger box");
    EXPECT_NEAR(Testing::Volume(kept), 8, 1e-3f);
    EXPECT_EQ(Showing(kept, CutFace, {0, 1, 0}), 0u);
    EXPECT_GT(Showing(kept, GreenPaint, {0, 1, 0}), 0u) << "the cap on top has the box's colour";
}

TEST(Cut, ASolidColourShowsItsOwnColourOnTheCap) {
    // Everything above y = 1 is gone, so what faces straight up can only be the cap.
    const Model cut = Cylinder(1, 2, Copper).Cut(HalfSpace({0, 1, 0}, {0, 1, 0}));
    EXPECT_GT(Showing(cut, Copper, {0, 1, 0}), 0u);
    EXPECT_EQ(Showing(cut, CutFace, {0, 1, 0}), 0u);
    const Model painted = Cylinder(1, 2, Steel).Cut(HalfSpace({0, 1, 0}, {0, 1, 0}), RedPaint);
    EXPECT_GT(Showing(painted, RedPaint, {0, 1, 0}), 0u) << "a face colour of the caller's own";
}

TEST(Cut, ARegionThatMissesLeavesTheSolidAndOneThatHoldsItLeavesNothing) {
    const Model solid = Cylinder(1, 2, Steel);
    const Model missed = solid.Cut(HalfSpace({0, 5, 0}, {0, 1, 0}));
    // An equal count shows that a miss doesn't split triangles along the way.
    EXPECT_EQ(missed.TriangleCount(), solid.TriangleCount());
    EXPECT_NEAR(Testing::Volume(missed), Testing::Volume(solid), 1e-4f);
    EXPECT_TRUE(solid.Cut(HalfSpace({0, -1, 0}, {0, 1, 0})).meshes.empty());
}

}  // namespace
}  // namespace Modeller
