/*
 * Feeds mouse, wheel, touch and key reports to a whole camera object and checks where the orbit
 * ends up. Reports take effect when a frame is stepped, and the view then glides to the wanted
 * one, so most checks come after Settle. Tests that run through a table make a new camera for each
 * case and destroy it afterwards, so that no turn, zoom or pan carries over. Angles are read from
 * the camera object itself, distances from the orbit's current target.
 */
#include "viewer/camera/free_camera_control.h"

#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "viewer/camera/camera_rig.h"
#include "viewer/camera/plane_sliding_camera_control.h"

namespace Viewer {
namespace {

using Engine::MouseButton;
using Engine::Vec2;
using Engine::Vec3;
using ::Testing::Near;

class FreeCameraControlTest : public Testing::CameraRig {};

TEST_F(FreeCameraControlTest, ADragTurnsThirtyDegreesAnInchAtTheScreensDensity) {
    struct Case {
        Vec2 drag;
        float dpi, canvasPixelRatio;
        float yaw, pitch;
    };
    // The turn is 30 degrees times the pixels, divided by the density and by the canvas ratio. 96
    // pixels at 192 dpi are half an inch and give 15 degrees, and so do 96 pixels at 96 dpi with a
    // ratio of 2. Screen y grows upwards, while a positive pitch looks down, hence the opposite
    // signs.
    const Case cases[] = {
        {{96, 0}, 96, 1, 30, 0},
        {{0, 96}, 96, 1, 0, -30},  // Dragging up looks up.
        {{0, -48}, 96, 1, 0, 15},
        {{96, 0}, 0, 0, 30, 0},  // No density reads as 96, and no ratio as 1.
        {{96, 0}, 192, 1, 15, 0},
        {{96, 0}, 96, 2, 15, 0},
    };
    for (const Case& drag : cases) {
        Engine::Use<Engine::Screen>().dpi = drag.dpi;
        AppEnvironment::CanvasPixelRatio = drag.canvasPixelRatio;
        // Adds another default target in each round. The earlier ones stay, but they all describe
        // the same view, so it does not matter which is found.
        SceneCamera& camera = MakeCameraAtDefaultView();
        Drag(MouseButton::Left, drag.drag);
        Settle();
        EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), drag.yaw, 0.01) << drag.drag.x;
        EXPECT_NEAR(Pitch(), drag.pitch, 0.01) << drag.drag.y;
        EXPECT_NEAR(Distance(), 10, 1e-3) << "the orbit keeps its distance";
        Engine::Destroy(camera.GetObject());
        // Lets the destruction take its course before the next camera is made.
        Step();
    }
}

TEST_F(FreeCameraControlTest, TheViewFollowsTheWantedOneSmoothly) {
    MakeCameraAtDefaultView();
    input.ReportMouse({0, 0});
    Step();
    input.ReportButton(MouseButton::Left, true);
    Step();
    input.ReportMouse({96, 0});
    Step();
    // The button is still held and the whole 96 pixels came in one frame, so the wanted yaw is
    // already 30 degrees and what is measured here is the smoothing alone.
    const float firstFrame = Engine::DeltaDegrees(0, Yaw());
    EXPECT_GT(firstFrame, 1);
    EXPECT_LT(firstFrame, 10) << "a tenth of a second's share of the way";
    Wait(0.3f);
    EXPECT_LT(Engine::DeltaDegrees(0, Yaw()), 30);
    Settle();
    EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 30, 0.01);
}

TEST_F(FreeCameraControlTest, DraggingPastThePitchLimitStopsAtItAndStillReportsMoves) {
    MakeCameraAtDefaultView();
    input.ReportMouse({640, 700});
    Step();
    input.ReportButton(MouseButton::Left, true);
    Step();
    // Forgets the move that the first view reported.
    moves = 0;
    // The pointer goes from 700 down to 100 in six steps of 100 pixels, each worth 31.25 degrees.
    // The third step passes the limit of 70, so the last three frames can turn the view no further
    // and must still report a move.
    for (float y = 600; y > 0; y -= 100) {
        input.ReportMouse({640, y});
        Step();
    }
    EXPECT_EQ(moves, 6) << "one for each frame of the drag";
    Settle();
    EXPECT_NEAR(Pitch(), 70, 0.01);
}

TEST_F(FreeCameraControlTest, TheWheelAndAPinchZoomWithinTheLimits) {
    struct Case {
        float notches, fingerSpread;  ///< Pixels that two fingers spread by in one frame.
        float maxDistance, distance;
    };
    // The factor is 1 plus half the scroll axis or half the inches of spread, and it is applied
    // once, not notch by notch: 20 notches are 2.0 of the axis and double the distance, where
    // compounding 1.05 would give about 2.65. Zooming in divides by the factor. With a limit of 12
    // the wanted 20 stops at 12; a limit of 0 means none.
    const Case cases[] = {
        {1, 0, 0, 10 / 1.05f},                          // A notch is 0.1 of the scroll axis.
        {-1, 0, 0, 10 * 1.05f}, {-20, 0, 0, 10 * 2},    // No limit.
        {-20, 0, 12, 12},       {0, 96, 0, 10 / 1.5f},  // An inch apart.
        {0, -96, 0, 10 * 1.5f},
    };
    for (const Case& zoom : cases) {
        CameraTarget& view = AddTarget(Vec3{0}, {0, 0, -10});
        view.maxDistance = zoom.maxDistance;
        SceneCamera& camera = MakeCamera();
        camera.Init();
        // Takes the view at once, since a flight would lock the orbit and the zoom would be
        // ignored.
        camera.SetCameraTarget(view, false);
        if (zoom.fingerSpread != 0) {
            input.ReportTouch(1, {400, 360});
            input.ReportTouch(2, {600, 360});
            Step();
            input.ReportTouch(2, {600 + zoom.fingerSpread, 360});
            Step();
            input.ReportTouchEnd(1);
            input.ReportTouchEnd(2);
            Step();
        } else {
            input.ReportWheel(zoom.notches);
        }
        Settle();
        EXPECT_NEAR(Distance(), zoom.distance, 1e-3) << zoom.notches << ", " << zoom.fingerSpread;
        EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 0, 1e-3) << "fingers never turn the view";
        Engine::Destroy(camera.GetObject());
        Engine::Destroy(view.GetObject());
        Step();
    }
}

TEST_F(FreeCameraControlTest, TheFingerLeftFromAPairTurnsOnFromWhereItIs) {
    MakeCameraAtDefaultView();
    input.ReportTouch(1, {400, 360});
    input.ReportTouch(2, {600, 360});
    Step();
    input.ReportTouchEnd(1);
    Step(2);
    // Measured from the finger's own place at 600 this is 96 pixels, or 30 degrees. Measured from
    // the middle of the former pair, at 500, it would be 196 pixels and the view would jump by
    // about 61 degrees.
    input.ReportTouch(2, {696, 360});
    Step();
    input.ReportTouchEnd(2);
    Settle();
    EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 30, 0.01);
}

TEST_F(FreeCameraControlTest, ThreeFingersDoNotZoom) {
    MakeCameraAtDefaultView();
    input.ReportTouch(1, {400, 360});
    input.ReportTouch(2, {600, 360});
    input.ReportTouch(3, {500, 500});
    Step();
    // With only two fingers down, this spread of 100 pixels would zoom in by a factor of about
    // 1.5.
    input.ReportTouch(2, {700, 360});
    Step();
    Settle();
    EXPECT_NEAR(Distance(), 10, 1e-3);
}

// The scene point under the pointer, or under two fingers, stays under it.
TEST_F(FreeCameraControlTest, PanningKeepsTheScenePointUnderThePointer) {
    enum class Pan { SecondaryButton, ControlAndPrimary, TwoFingers };
    for (const Pan pan : {Pan::SecondaryButton, Pan::ControlAndPrimary, Pan::TwoFingers}) {
        SceneCamera& camera = MakeCameraAtDefaultView();
        // The world origin is the point to follow: its place on the screen must move by exactly
        // the pixels of the drag.
        const Vec3 origin = camera.QuarnCamera()->WorldToScreenPoint(Vec3{0});
        const Vec2 by{100, -50};
        if (pan == Pan::SecondaryButton) {
            Drag(MouseButton::Right, by);
        } else if (pan == Pan::ControlAndPrimary) {
            input.ReportKey(Engine::Key::LeftControl, true);
            Drag(MouseButton::Left, by);
            input.ReportKey(Engine::Key::LeftControl, false);
        } else {
            input.ReportTouch(1, {600, 360});
            input.ReportTouch(2, {680, 360});
            Step();
            // Both fingers move alike and stay 80 pixels apart, so the gesture holds no zoom.
            input.ReportTouch(1, Vec2{600, 360} + by);
            input.ReportTouch(2, Vec2{680, 360} + by);
            Step();
            input.ReportTouchEnd(1);
            input.ReportTouchEnd(2);
            Step();
        }
        Settle();
        const Vec3 moved = camera.QuarnCamera()->WorldToScreenPoint(Vec3{0});
        EXPECT_NEAR(moved.x - origin.x, by.x, 0.05) << static_cast<int>(pan);
        EXPECT_NEAR(moved.y - origin.y, by.y, 0.05) << static_cast<int>(pan);
        EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 0, 1e-3) << "a pan does not turn the view";
        Engine::Destroy(camera.GetObject());
        Step();
    }
}

TEST_F(FreeCameraControlTest, NoPanWhereThePointerMissesTheSlidingPlane) {
    // Stands at the origin and looks along +z, so the ray through the middle of the screen meets a
    // plane through (0, 0, z) at that very point.
    Engine::Camera& camera = Spawn<Engine::Camera>();
    const auto at = [&camera](Vec3 planePoint) {
        return PlaneSlidingCameraControl::GetSlidingPlaneIntersectionPoint({640, 360}, camera,
                                                                           planePoint);
    };
    ASSERT_TRUE(at({0, 0, 4}).has_value());
    EXPECT_THAT(*at({0, 0, 4}), Near({0, 0, 4}));
    EXPECT_FALSE(at({0, 0, -4}).has_value()) << "behind the camera";
    EXPECT_FALSE(at({0, 0, camera.nearClip / 2}).has_value()) << "before the near plane";

    // An orbit point closer than the near plane: the drag must leave it where it is.
    AddTarget(Vec3{0}, {0, 0, -0.01f}, true);
    MakeCamera().Init();
    Drag(MouseButton::Right, {200, 0});
    Settle();
    EXPECT_THAT(Orbit().CurrentCameraTarget(), Near(Vec3{0}));
}

// A box stands on the camera's way round from yaw 0 to yaw 90, half way.
TEST_F(FreeCameraControlTest, TheProbeKeepsTheCameraOutOfABox) {
    struct Case {
        bool collisionDetection, disabledByHost;
        Engine::LayerMask mask;
        bool stopped;
    };
    const Case cases[] = {
        {true, false, Engine::LayerMask::All(), true},
        {true, false, Engine::LayerMask::Nothing(), false},
        {false, false, Engine::LayerMask::All(), false},
        {true, true, Engine::LayerMask::All(), false},
    };
    Engine::Object& box = Engine::CreateObject("Box");
    // The camera goes from (0, 0, -10) at yaw 0 to (-10, 0, 0) at yaw 90. The box sits at the
    // middle of the straight line between the two, which is also on the line from the orbit's
    // target to the camera at yaw 45.
    box.SetPosition({-5, 0, -5});
    box.AddComponent<Engine::BoxCollider>().size = Vec3{1};
    for (const Case& probe : cases) {
        AppEnvironment::DisableCameraCollisionDetection = probe.disabledByHost;
        SceneCamera& camera = MakeCameraAtDefaultView();
        Orbit().collisionLayerMask = probe.mask;
        // Called only to switch detection off, so the cases that expect a stop also show that it
        // is on by default.
        if (!probe.collisionDetection) Orbit().SetCollisionDetectionEnabled(false);
        // 288 pixels are three inches, which ask for the full 90 degrees.
        Drag(MouseButton::Left, {288, 0});
        Settle();
        const float yaw = Engine::DeltaDegrees(0, Yaw());
        if (probe.stopped) {
            EXPECT_GT(yaw, 5);
            EXPECT_LT(yaw, 45);
            const Vec3 offset = glm::abs(CameraObject().Position() - box.Position());
            // The box reaches 0.5 from its centre and the probe adds 0.3, so along at least one
            // axis the camera must be more than 0.8 away.
            EXPECT_GT(std::max(offset.x, offset.z), 0.5f + 0.3f) << "the probe's radius away";
        } else {
            EXPECT_NEAR(yaw, 90, 0.01) << probe.collisionDetection << probe.disabledByHost;
        }
        Engine::Destroy(camera.GetObject());
        Step();
    }
}

TEST_F(FreeCameraControlTest, ALockedOrHiddenCameraIgnoresTheUser) {
    SceneCamera& camera = MakeCameraAtDefaultView();
    Orbit().SetLocked(true);
    Drag(MouseButton::Left, {96, 0});
    input.ReportWheel(3);
    Settle();
    camera.HideCamera();
    // Unlocked while hidden, so that for the second drag hiding alone has to keep the user out.
    Orbit().SetLocked(false);
    Drag(MouseButton::Left, {96, 0});
    Settle();
    EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 0, 1e-3);
    EXPECT_NEAR(Distance(), 10, 1e-3);
    EXPECT_EQ(moves, 1) << "only the first view";

    camera.ShowCamera();
    EXPECT_TRUE(camera.QuarnCamera()->Enabled());
    EXPECT_TRUE(CameraObject().GetComponent<Engine::AudioListener>()->Enabled());
    // A turn of exactly 30 degrees also shows that the drags and the wheel ignored before were not
    // saved up.
    Drag(MouseButton::Left, {96, 0});
    Settle();
    EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 30, 0.01);
}

TEST_F(FreeCameraControlTest, ADragHeldWhileTheCameraWasHiddenGoesOnWithoutAJump) {
    SceneCamera& camera = MakeCameraAtDefaultView();
    input.ReportMouse({640, 360});
    input.ReportButton(MouseButton::Left, true);
    Step(2);
    camera.HideCamera();
    input.ReportMouse({832, 360});
    Step(2);
    camera.ShowCamera();
    // The control needs one frame to take up the pointer at 832 as its new starting point. The
    // next 96 pixels then give 30 degrees; counted from the press at 640 they would be 288 pixels
    // and 90 degrees.
    Step();
    input.ReportMouse({928, 360});
    Step();
    input.ReportButton(MouseButton::Left, false);
    Settle();
    EXPECT_NEAR(Engine::DeltaDegrees(0, Yaw()), 30, 0.01) << "only what moved since it came back";
}

}  // namespace
}  // namespace Viewer
