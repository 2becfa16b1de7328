#pragma once

#include "engine/math/pose.h"
#include "engine/scene/ref.h"
#include "engine/timeline/track.h"
#include "game/level/moving_part.h"

namespace Engine {
class Object;
}

namespace Viewer {

/// Moves a part of the exhibit as the machine moves it, about the pose that it had when the track
/// was made, by the timeline's time: at 0 every part stands as at the start of its period.
class MovingPartTrack final : public Engine::Track {
public:
    Engine::Ref<Engine::Object> target;
    Engine::Pose rest;
    Game::MovingPart::Motion motion = Game::MovingPart::Motion::Spin;
    Engine::Vec3 axis = Engine::Axis::Up;  ///< Unit length, in the part's space at rest.
    /// Spin: degrees a period. Swing and slide: degrees or metres to either side.
    float amount = 360;
    float period = 1;  ///< Seconds; a part with none stands still.
    float phase = 0;   ///< The share of a period that it is ahead.

    /// Takes the target's present pose as its rest.
    explicit MovingPartTrack(Engine::Object& target);

    /// How far the part is from rest at `seconds`.
    Engine::Pose Offset(double seconds) const;

    std::unique_ptr<Engine::Mixer> CreateMixer() const override;
    /// None of its own: it moves for as long as its timeline lasts.
    double Duration() const override { return 0; }
};

}  // namespace Viewer
