#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "support/near.h"
#include "support/world_test.h"
#include "viewer/app_environment.h"
#include "viewer/camera/animated_camera_control.h"
#include "viewer/camera/camera_target.h"
#include "viewer/camera/free_camera_control.h"
#include "viewer/camera/scene_camera.h"

namespace Viewer::Testing {

/// The viewer's camera object, as a viewer scene makes it, with a scene to look at.
class CameraRig : public ::Testing::WorldTest {
protected:
    ~CameraRig() override {
        AppEnvironment::CanvasPixelRatio = 1;
        AppEnvironment::DisableCameraCollisionDetection = false;
    }

    /// Made by a test, so that the test may first change the host's settings.
    SceneCamera& MakeCamera() {
        Engine::Object& object = Engine::CreateObject("Camera", [](Engine::Object& camera) {
            camera.AddComponent<Engine::Camera>();
            camera.AddComponent<Engine::AudioListener>();
            camera.AddComponent<FreeCameraControl>();
            camera.AddComponent<AnimatedCameraControl>();
            camera.AddComponent<SceneCamera>();
        });
        cameraObject = object;
        SceneCamera& sceneCamera = *object.GetComponent<SceneCamera>();
        sceneCamera.CameraMoved.Subscribe([this] { ++moves; });
        return sceneCamera;
    }

    /// Looks at `lookAt` from `from`, with the default limits.
    CameraTarget& AddTarget(Engine::Vec3 lookAt, Engine::Vec3 from, bool sceneDefault = false) {
        Engine::Object& position = Engine::CreateObject("Camera position");
        position.SetPosition(from);
        Engine::Object& marker = Engine::CreateObject("Camera target");
        marker.SetPosition(lookAt);
        auto& target = marker.AddComponent<CameraTarget>();
        target.cameraPosition = position;
        target.sceneDefault = sceneDefault;
        return target;
    }

    /// A camera standing 10 m behind the origin, looking at it along +z.
    SceneCamera& MakeCameraAtDefaultView() {
        AddTarget(Engine::Vec3{0}, {0, 0, -10}, true);
        SceneCamera& sceneCamera = MakeCamera();
        sceneCamera.Init();
        return sceneCamera;
    }

    Engine::Object& CameraObject() const { return *cameraObject; }
    FreeCameraControl& Orbit() const { return *CameraObject().GetComponent<FreeCameraControl>(); }

    float Yaw() const { return Engine::EulerAngles(CameraObject().Rotation()).y; }
    float Pitch() const {
        const float pitch = Engine::EulerAngles(CameraObject().Rotation()).x;
        return pitch > 90 ? pitch - 360 : pitch;
    }
    float Distance() const {
        return glm::distance(CameraObject().Position(), Orbit().CurrentCameraTarget());
    }

    /// Presses `button`, moves the pointer by `by` pixels in one frame and lets go.
    void Drag(Engine::MouseButton button, Engine::Vec2 by, Engine::Vec2 from = {640, 360}) {
        input.ReportMouse(from);
        Step();
        input.ReportButton(button, true);
        Step();
        input.ReportMouse(from + by);
        Step();
        input.ReportButton(button, false);
        Step();
    }

    /// Long enough for the smoothing to have all but arrived.
    void Settle() { Wait(3); }

    Engine::Input& input = Engine::Use<Engine::Input>();
    int moves = 0;
    Engine::Ref<Engine::Object> cameraObject;
};

}  // namespace Viewer::Testing
