#include "viewer/camera/scene_camera.h"

#include "viewer/camera/camera_rig.h"
#include "viewer/camera/sphere_interpolation.h"
#include "viewer/command_processor.h"

namespace Viewer {
namespace {

using Engine::MouseButton;
using Engine::Vec3;
using ::Testing::Near;

/// The distance of `point` from the line through `a` and `b`.
float OffLine(Vec3 point, Vec3 a, Vec3 b) {
    return glm::length(glm::cross(point - a, glm::normalize(b - a)));
}

class SceneCameraTest : public Testing::CameraRig {
protected:
    /// Steps until the flight has had its time and the orbit has taken over, noting how far the
    /// camera strays from the straight line and its longest step.
    void Fly(Vec3 from, Vec3 to) {
        for (int frame = 0; frame < 80; ++frame) {
            const Vec3 before = CameraObject().Position();
            Step();
            farthestOffLine =
                std::max(farthestOffLine, OffLine(CameraObject().Position(), from, to));
            longestStep = std::max(longestStep, glm::distance(before, CameraObject().Position()));
        }
    }

    float farthestOffLine = 0;
    float longestStep = 0;
};

TEST_F(SceneCameraTest, InitTakesTheDefaultViewAtOnce) {
    AddTarget({5, 0, 0}, {5, 0, -4});
    AddTarget({0, 1, 0}, {0, 1, -10}, true);
    SceneCamera& camera = MakeCamera();
    camera.Init();
    EXPECT_EQ(SceneCamera::Instance(), &camera);
    EXPECT_EQ(moves, 1);
    EXPECT_THAT(CameraObject().Position(), Near({0, 1, -10}));
    EXPECT_THAT(CameraObject().Forward(), Near({0, 0, 1}));
    Settle();
    EXPECT_THAT(CameraObject().Position(), Near({0, 1, -10})) << "the orbit holds the view";
}

TEST_F(SceneCameraTest, WithoutTargetsNothingMoves) {
    EXPECT_EQ(SceneCamera::Instance(), nullptr);
    SceneCamera& camera = MakeCamera();
    camera.Init();
    camera.SetSceneDefaultCameraTarget(true);
    Step(3);
    EXPECT_EQ(moves, 0);
}

// A turn of 90 degrees or more flies a half circle about the midpoint; a smaller one flies
// straight. Either takes a second, during which the user is ignored, and is one move.
TEST_F(SceneCameraTest, AFlightIsStraightOrAHalfCircle) {
    struct Case {
        Vec3 lookAt, from;
        bool halfCircle;
    };
    const Vec3 start{0, 0, -10};
    const Case cases[] = {
        {{4, 0, 0}, {4, 0, -6}, false},  // Still looking along +z.
        {{0, 0, 0}, {0, 0, 10}, true},   // Looking back along −z.
        {{0, 0, 0}, {-10, 0, 0}, true},  // At right angles.
    };
    for (const Case& flight : cases) {
        SceneCamera& camera = MakeCameraAtDefaultView();
        CameraTarget& view = AddTarget(flight.lookAt, flight.from);
        input.ReportMouse({0, 0});
        Step();
        moves = 0;
        farthestOffLine = 0;
        camera.SetCameraTarget(view, true);
        input.ReportButton(MouseButton::Left, true);
        input.ReportMouse({300, 0});
        Fly(start, flight.from);
        input.ReportButton(MouseButton::Left, false);
        EXPECT_EQ(moves, 1) << "the drag during the flight moved nothing";
        EXPECT_THAT(CameraObject().Position(), Near(flight.from, 1e-3f));
        EXPECT_THAT(CameraObject().Forward(),
                    Near(glm::normalize(flight.lookAt - flight.from), 1e-3f));
        const float radius = glm::distance(start, flight.from) / 2;
        EXPECT_NEAR(farthestOffLine, flight.halfCircle ? radius : 0, 0.05f) << flight.from.x;
        Engine::Destroy(camera.GetObject());
        Engine::Destroy(view.GetObject());
        Step();
    }
}

TEST_F(SceneCameraTest, TheFlightEasesOutCubically) {
    SceneCamera& camera = MakeCameraAtDefaultView();
    camera.SetCameraTarget(AddTarget(Vec3{0}, {0, 0, -2}), true);
    Step();
    Wait(0.5f);
    const float eased = 1 - 0.5f * 0.5f * 0.5f;
    EXPECT_NEAR(CameraObject().Position().z, -10 + 8 * eased, 0.1f);
}

TEST_F(SceneCameraTest, ASecondFlightTakesOverWithoutAJumpAndKeepsTheOrbitLocked) {
    SceneCamera& camera = MakeCameraAtDefaultView();
    camera.SetCameraTarget(AddTarget(Vec3{0}, {0, 0, -4}), true);
    Wait(0.5f);
    CameraTarget& second = AddTarget({3, 0, 0}, {3, 0, -6});
    camera.SetCameraTarget(second, true);
    Step();
    EXPECT_TRUE(Orbit().Locked());
    Fly(CameraObject().Position(), {3, 0, -6});
    EXPECT_LT(longestStep, 0.2f);
    EXPECT_FALSE(Orbit().Locked());
    EXPECT_THAT(CameraObject().Position(), Near({3, 0, -6}, 1e-3f));
    EXPECT_EQ(moves, 3);
}

// Taken at once, a view ends the flight under way: the camera stays at the view and answers the
// user at once.
TEST_F(SceneCameraTest, AViewTakenAtOnceEndsAFlight) {
    SceneCamera& camera = MakeCameraAtDefaultView();
    camera.SetCameraTarget(AddTarget(Vec3{0}, {0, 0, 10}), true);
    Wait(0.3f);
    ASSERT_TRUE(Orbit().Locked());
    camera.SetCameraTarget(AddTarget(Vec3{0}, {0, 0, -5}), false);
    EXPECT_FALSE(Orbit().Locked());
    Wait(1.5f);
    EXPECT_THAT(CameraObject().Position(), Near({0, 0, -5}, 1e-3f));
    Drag(MouseButton::Left, {96, 0});
    Settle();
    EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 30, 0.01);
}

TEST_F(SceneCameraTest, TheHostsDefaultViewCommandFliesBack) {
    MakeCameraAtDefaultView().SetCameraTarget(AddTarget(Vec3{0}, {0, 0, -4}), false);
    CommandProcessor::ProcessCommand("SetSceneDefaultView", "");
    Step();
    EXPECT_TRUE(Orbit().Locked()) << "by a flight";
    Wait(1.1f);
    EXPECT_THAT(CameraObject().Position(), Near({0, 0, -10}, 1e-3f));
}

TEST_F(SceneCameraTest, TheHalfCirclePassesOverTheMidpointWhenOffsetsAreOpposite) {
    EXPECT_THAT(SphereInterpolation::InterpolateOnSphere({-1, 0, 0}, {1, 0, 0}, 0.5f),
                Near({0, 1, 0}));
    EXPECT_THAT(SphereInterpolation::InterpolateOnSphere({0, 2, 0}, {0, 4, 0}, 0.5f),
                Near({1, 3, 0}))
        << "any plane through both for a vertical flight";
    EXPECT_THAT(SphereInterpolation::InterpolateOnSphere({-1, 0, 0}, {1, 0, 0}, 3),
                Near({1, 0, 0}));

    // Far from the origin the rounding of the two offsets must not tip the circle over.
    for (const auto& [a, b] :
         {std::pair<Vec3, Vec3>{{-134.129f, -9.758f, -63.124f}, {-134.412f, 3.324f, -69.177f}},
          {{106.668f, 143.488f, -149.793f}, {83.856f, 147.718f, -139.003f}}}) {
        const Vec3 middle = (a + b) * 0.5f;
        const Vec3 along = glm::normalize(b - a);
        const Vec3 over = glm::normalize(Engine::Axis::Up - along * along.y);
        EXPECT_THAT(SphereInterpolation::InterpolateOnSphere(a, b, 0.5f),
                    Near(middle + over * glm::distance(a, b) * 0.5f, 1e-3f))
            << "from " << a.x << ", " << a.y << ", " << a.z;
    }
}

}  // namespace
}  // namespace Viewer
