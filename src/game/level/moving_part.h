#pragma once

#include "engine/math/pose.h"
#include "engine/scene/component.h"

namespace Game {

/// Moves its object about the pose that it had when it woke, as the machine's part moves: a
/// spin turns on and on, a swing rocks and a slide glides to either side and back. Game time
/// drives it, so all parts of a machine keep step.
class MovingPart final : public Engine::Component {
public:
    enum class Motion { Spin, Swing, Slide };

    Motion motion = Motion::Spin;
    Engine::Vec3 axis = Engine::Axis::Up;  ///< Unit length, in its own space at rest.
    /// Spin: degrees a period (360 or -360). Swing and slide: degrees or metres to either side.
    float amount = 360;
    float period = 1;  ///< Seconds; a part with none stands still.
    float phase = 0;   ///< The share of a period that it is ahead.

    /// How far it is from rest after `seconds`.
    Engine::Pose Offset(double seconds) const;

private:
    void Awake() override;
    void Update() override;

    Engine::Pose rest;
};

}  // namespace Game
