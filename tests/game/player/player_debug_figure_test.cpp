/*
 * Renders a debug figure with gizmos on and finds its parts by colour, green for the body and red
 * for the line of sight. Expected world points are projected through the main camera and compared
 * with the picture as fractions of its size.
 */
#include "game/player/player_debug_figure.h"

#include "engine/render/render_test.h"
#include "support/near.h"

namespace Testing {
namespace {

using namespace Engine;

using DebugFigures = RenderTest;

TEST_F(DebugFigures, AFigureStandsOnItsObjectAndLooksAlongItsForwardAxisAtEyeHeight) {
    constexpr PixelSize Size{192, 128};
    Object& feet = Spawn<Game::PlayerDebugFigure>().GetObject();
    // Feet at -0.85 put the middle of a 1.7 m figure at height 0 and its top at 0.85, between the
    // two heights probed below.
    feet.SetWorldPose({{0, -0.85f, 3}, Yaw(90)});
    Use<Renderer>().gizmos = true;
    const Picture picture = Screenshot(Size);

    const auto green = [](Color32 p) { return p.g > 150 && p.r < 80; };
    const auto red = [](Color32 p) { return p.r > 150 && p.g < 80; };
    const auto onScreen = [&](Vec3 world) {
        return Vec2{Camera::Main()->WorldToScreenPoint(world)} / Vec2{Size};
    };
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.02f; };
    EXPECT_PRED2(near, CentreOf(picture, green), onScreen({0, 0, 3}));
    EXPECT_TRUE(green(PixelAt(picture, {0, 0.8f, 3})));
    EXPECT_FALSE(Lit(PixelAt(picture, {0, 0.92f, 3}))) << "the figure is 1.7 m tall";
    // Half the width is 0.15, so 0.2 lies outside. The red line shows from 0.15 to 0.5, which puts
    // its middle at 0.325.
    EXPECT_FALSE(Lit(PixelAt(picture, {0.2f, 0, 3}))) << "and 0.3 m wide";
    // The line of sight leaves the box at its eyes and reaches half a metre to its right.
    EXPECT_PRED2(near, CentreOf(picture, red), onScreen({0.325f, 0.68f, 3}));
}

}  // namespace
}  // namespace Testing
