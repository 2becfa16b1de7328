/*
 * Checks that a surface takes its canvas's size as its scale and moves to the canvas's centre, and
 * does so again after a resize.
 */
#include "game/widgets/vr_canvas_surface.h"

#include "support/near.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

class CanvasSurfaces : public WorldTest {};

TEST_F(CanvasSurfaces, CoverTheirCanvasWhateverItsPivot) {
    Object& canvas = CreateObject("Canvas");
    auto& surface = canvas.AddChild("Surface").AddComponent<Game::VRCanvasSurface>();
    surface.canvasRt = RectOf(canvas);
    RectOf(canvas).SetSizeDelta({400, 300});
    // With the pivot at the top left, the centre of 400 by 300 lies at (200, -150).
    RectOf(canvas).SetPivot({0, 1});
    Step();
    EXPECT_THAT(surface.GetObject().LocalScale(), Near({400, 300, 10}));
    EXPECT_THAT(surface.GetObject().LocalPosition(), Near({200, -150, 0}));

    RectOf(canvas).SetSizeDelta({100, 50});
    Step();
    EXPECT_THAT(surface.GetObject().LocalPosition(), Near({50, -25, 0})) << "every frame";
}

}  // namespace
}  // namespace Testing
