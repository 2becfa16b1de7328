#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "glidework/easing/float_easing.h"

namespace Viewer {

enum class AnimationType { Default = 0, Spherical = 1 };

/// Flies its object, the camera, to a new view over `Duration` seconds with an OutCubic
/// progress. A view that turns the camera by 90 degrees or more is reached along a half circle,
/// a smaller turn along a straight line. The camera is moved after all per-frame updates.
class AnimatedCameraControl final : public Engine::Component {
public:
    static inline float Duration = 1;  ///< Seconds.

    /// Starts a flight to stand at `position` looking at `lookAtTarget`. The look starts from
    /// `currentLookAt`, or from the look of the moment when a flight is interrupted.
    void SetCameraView(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                       Engine::Vec3 currentLookAt);
    void SetCameraViewDefault(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                              Engine::Vec3 currentLookAt);
    void SetCameraViewSpherical(Engine::Vec3 position, Engine::Vec3 lookAtTarget,
                                Engine::Vec3 currentLookAt);

    bool Flying() const { return animationEasing.Running(); }
    /// Leaves the camera where the flight has got to.
    void StopFlight() { animationEasing.Stop(); }

private:
    static constexpr float SphericalTurn = 90;  ///< Degrees.

    void LateUpdate() override;
    void Store(Engine::Vec3 position, Engine::Vec3 lookAtTarget, Engine::Vec3 currentLookAt,
               AnimationType type);

    Glidework::FloatEasing animationEasing;
    AnimationType animationType = AnimationType::Default;
    Engine::Vec3 startPosition{0};
    Engine::Vec3 endPosition{0};
    Engine::Vec3 startLookAt{0};
    Engine::Vec3 endLookAt{0};
    Engine::Vec3 internalLookAt{0};
};

}  // namespace Viewer
