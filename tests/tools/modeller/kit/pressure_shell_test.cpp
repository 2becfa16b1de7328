/*
 * Holds a pressure vessel's mesh, and the function that gives the height of its floor, against the
 * geometry of a cylinder closed by two half ellipsoids. It also checks that impossible sizes give
 * an empty model.
 */
#include "modeller/kit/pressure_shell.h"

#include <gtest/gtest.h>

#include "modeller/model/palette.h"
#include "tools/modeller/solid_checks.h"

namespace Modeller {
namespace {

TEST(PressureShell, IsAClosedHollowVesselOfItsSize) {
    constexpr float Radius = 2, Wall = 0.1f, Height = 10, Head = 1;
    const Model shell = PressureShell(Radius, Wall, Height, Head, Steel);
    Testing::ExpectClosedAndOutward(shell, "a pressure shell");
    const Bounds extent = shell.Extent();
    EXPECT_NEAR(extent.min.y, 0, 1e-4f);
    EXPECT_NEAR(extent.max.y, Height, 1e-4f);
    EXPECT_NEAR(extent.max.x, Radius, 1e-3f);
    // The wall alone: a cylinder and an ellipsoid less the same a wall's thickness smaller.
    const auto solid = [](float radius, float head, float length) {
        // Two half ellipsoids make a whole one of volume 4/3 Pi r² head, added here to the
        // cylinder between them.
        return Pi * radius * radius * (length + 4 * head / 3);
    };
    // Wall and head shrink together, so the inner cylinder is 8 long like the outer: 117.29 -
    // 104.34 = 12.95.
    const float wall = solid(Radius, Head, Height - 2 * Head) -
                       solid(Radius - Wall, Head - Wall, Height - 2 * Head);
    EXPECT_NEAR(Testing::Volume(shell), wall, wall * 0.03f);
}

TEST(PressureShell, FloorFollowsTheInsideOfTheBottomHead) {
    constexpr float Radius = 2, Wall = 0.1f, Head = 1;
    EXPECT_NEAR(PressureShellFloor(Radius, Wall, Head, 0), Wall, 1e-5f);
    EXPECT_NEAR(PressureShellFloor(Radius, Wall, Head, Radius - Wall), Head, 1e-5f);
    EXPECT_NEAR(PressureShellFloor(Radius, Wall, Head, 5), Head, 1e-5f);
    // Halfway out the ellipse gives 1 - 0.9 x sqrt(1 - 0.25) = 0.221.
    const float half = PressureShellFloor(Radius, Wall, Head, (Radius - Wall) / 2);
    EXPECT_NEAR(half, Head - (Head - Wall) * std::sqrt(0.75f), 1e-5f);
}

TEST(PressureShell, DrawsNothingWhereNoVesselFits) {
    // In turn: a wall as thick as the head is deep, one thicker still, and two heads that leave no
    // cylinder between them.
    for (const auto& [wall, height] : {std::pair{1.0f, 10.0f}, {1.5f, 10.0f}, {0.1f, 2.0f}})
        EXPECT_TRUE(PressureShell(2, wall, height, 1, Steel).meshes.empty())
            << wall << " " << height;
}

}  // namespace
}  // namespace Modeller
