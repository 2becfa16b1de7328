/*
 * Checks the shapes and arrangements of the kit by measuring the meshes they return. A table of
 * solids goes through one loop that tests closure and, where a volume is easy to work out by hand,
 * compares it with the mesh's own. The later tests look at what that loop can't see: where a bevel
 * takes material from, how a bend turns, where copies and their nodes land, and how a blade's
 * section changes along its length.
 */
#include <gtest/gtest.h>

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/lattice.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/terrain.h"
#include "modeller/model/palette.h"
#include "tools/modeller/solid_checks.h"

namespace Modeller {
namespace {

/// The area of a circle as the kit draws it, with this many sides.
float RoundArea(float radius, int sides) {
    // The polygon's area, since the shapes are flat-sided. At radius 0.2 and 16 sides it gives
    // 0.1225 where the true circle has 0.1257, a gap of 2.6% that would break the 1% tolerance
    // below.
    return static_cast<float>(sides) / 2 * radius * radius *
           std::sin(2 * Pi / static_cast<float>(sides));
}

struct Shape {
    const char* what;
    Model model;
    float volume;  ///< Or less than 0 where it is not worth working out.
};

TEST(Kit, EveryShapeIsClosedWithItsFacesOut) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The L has an area of 2 x 1 + 1 x 2 = 4, so half a metre of it holds 2. The drum is a solid
    // ring 2 high less its cavity, which is a wall thinner at the rim and at both ends. Over the
    // terrain the sine cancels out, leaving 4 x 6 x 1. The strut is 3 long, the length of (1, 2,
    // 2).
    const Shape shapes[] = {
        {"a sharp cylinder", Cylinder(0.5f, 2, Steel, 0), RoundArea(0.5f, RoundSegments) * 2},
        {"a bevelled cylinder", Cylinder(0.5f, 2, Steel), -1},
        {"a sharp tube", Tube(1, 0.5f, 1, Steel, 0),
         RoundArea(1, RoundSegments) - RoundArea(0.5f, RoundSegments)},
        {"a bevelled tube", Tube(1, 0.5f, 1, Steel), -1},
        {"a hollow drum, round its bore", HollowDrum(1, 2, 0.1f, 0.2f, 0, Steel),
         (RoundArea(1, RoundSegments) - RoundArea(0.2f, RoundSegments)) * 2 -
             (RoundArea(0.9f, RoundSegments) - RoundArea(0.2f, RoundSegments)) * 1.8f},
        {"a bevelled hollow drum", HollowDrum(1, 2, 0.1f, 0.2f, 0.05f, Steel), -1},
        {"a sharp box", Box({1, 2, 3}, Steel, 0), 6},
        {"a bevelled box", Box({1, 2, 3}, Steel), -1},
        {"an L, which is not convex", Extrude(ell, 0.5f, Steel, 0), 2},
        {"a bevelled L drawn the other way", Extrude({ell.rbegin(), ell.rend()}, 0.5f, Steel), -1},
        {"a straight pipe", Pipe({{0, 0, 0}, {0, 0, 3}}, 0.2f, Steel, 16), RoundArea(0.2f, 16) * 3},
        {"a bent pipe",
         Pipe(Rounded({{0, 0, 0}, {0, 0, 2}, {2, 1, 2}, {2, 1, 0}}, 0.5f), 0.2f, Steel), -1},
        {"a twisted blade", Blade({}, Steel), -1},
        {"a lattice", Lattice({}, Steel), -1},
        {"terrain",
         Terrain(
             {4, 6}, 8, [](Vec2 p) { return 1 + 0.2f * std::sin(p.x); }, 0, Grass),
         24},
        {"a strut", Strut({0, 0, 0}, {1, 2, 2}, 0.1f, Steel), 0.1f * 0.1f * 3 * 0.99f},
    };
    for (const Shape& shape : shapes) {
        Testing::ExpectClosedAndOutward(shape.model, shape.what);
        if (shape.volume > 0) {
            // Compared as a ratio, so that the tolerance is 1% for small and large shapes alike.
            EXPECT_NEAR(Testing::Volume(shape.model) / shape.volume, 1, 0.01f) << shape.what;
        }
    }
}

TEST(Kit, ABevelRoundsTheEdgeWithoutGrowingTheShape) {
    const Model sharp = Box({1, 1, 1}, Steel, 0), bevelled = Box({1, 1, 1}, Steel, 0.1f);
    EXPECT_NEAR(glm::distance(bevelled.Extent().min, sharp.Extent().min), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(bevelled.Extent().max, sharp.Extent().max), 0, 1e-5f);
    const float cornerCut = Testing::Volume(sharp) - Testing::Volume(bevelled);
    EXPECT_GT(cornerCut, 0.01f);
    // Normals lean round the bevel instead of jumping from one face to the next.
    std::size_t leaning = 0;
    // A flat face of the box has a normal with a single component, so only vertices on a bevel can
    // lean along both x and y.
    for (const Vertex& v : bevelled.meshes[0].vertices) {
        if (std::abs(v.normal.x) > 0.2f && std::abs(v.normal.y) > 0.2f) ++leaning;
    }
    EXPECT_GT(leaning, 0u);
}

TEST(Kit, ARoundedBendKeepsItsEndsAndTurnsGently) {
    const std::vector<Vec3> corner{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}};
    const std::vector<Vec3> bend = Rounded(corner, 0.5f, 8);
    EXPECT_EQ(bend.front(), corner.front());
    EXPECT_EQ(bend.back(), corner.back());
    // The end points are left out because a turn needs a neighbour on both sides.
    for (std::size_t i = 1; i + 1 < bend.size(); ++i) {
        const float turn = Engine::Angle(bend[i] - bend[i - 1], bend[i + 1] - bend[i]);
        EXPECT_LT(turn, 90.0f / 8 + 0.01f) << "at point " << i;
    }
    // An arc of radius 0.5 in a right angle passes 0.5 x (sqrt(2) - 1) = 0.207 from the corner,
    // just beyond this limit.
    for (const Vec3 p : bend)
        EXPECT_GT(glm::distance(p, Vec3{0, 0, 2}), 0.2f) << "the corner is cut";
    // A path that doubles back has no arc to fit, so its three points must come through as they
    // are.
    EXPECT_EQ(Rounded({{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, 0.5f).size(), 3u)
        << "a turn straight back";
}

TEST(Kit, ArraysSetOutCopiesAndNumberTheirNodes) {
    Model bolt = Cylinder(0.01f, 0.05f, Steel).At(0, 0, 1);
    bolt.Anchor("bolt", {0, 0, 1});
    const Model ring = Radial(bolt, 4);
    ASSERT_TRUE(ring.Find("bolt_4"));
    // Copies are numbered from 2, so bolt_2 is one quarter turn on, from +z to +x. In the row
    // below, bolt_3 is two steps of 0.5 along.
    EXPECT_NEAR(glm::distance(ring.Find("bolt_2")->pose.position, Vec3{1, 0, 0}), 0, 1e-5f);
    const Model row = Row(bolt, 3, {0.5f, 0, 0});
    EXPECT_NEAR(row.Find("bolt_3")->pose.position.x, 1, 1e-5f);
    EXPECT_EQ(row.meshes.size(), 3u);
}

TEST(Kit, ABladeTwistsAndNarrowsTowardItsTip) {
    const Model blade =
        Blade({.length = 2, .rootChord = 0.4f, .tipChord = 0.1f, .twist = 90}, Steel);
    // Measures the section from the vertices at one height, so it works only where the mesh has a
    // ring of them, as at the root and the tip.
    const auto chordAt = [&](float y) {
        Bounds section;
        for (const Vertex& v : blade.meshes[0].vertices) {
            if (std::abs(v.position.y - y) < 1e-4f) section.Include(v.position);
        }
        return section.Size();
    };
    EXPECT_NEAR(chordAt(0).x, 0.4f, 1e-3f) << "the root's chord lies along x";
    EXPECT_NEAR(chordAt(2).z, 0.1f, 1e-3f) << "the tip's chord, turned a quarter, along z";
    EXPECT_LT(chordAt(2).x, 0.02f);
}

}  // namespace
}  // namespace Modeller
