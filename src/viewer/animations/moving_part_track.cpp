/*
 * Works out a part's pose from the timeline's time alone and writes it to the target relative to
 * its rest. Nothing is accumulated between frames, so the timeline can jump or run backwards.
 */
#include "viewer/animations/moving_part_track.h"

#include <cmath>

#include "engine/scene/object.h"

namespace Viewer {
namespace {

using Motion = Game::MovingPart::Motion;

class MovingPartMixer final : public Engine::Mixer {
public:
    explicit MovingPartMixer(const MovingPartTrack& track) : track(track) {}

    void ProcessFrame(const Engine::MixerFrame& frame) override {
        if (Engine::Object* target = track.target.Get()) {
            target->SetLocalPose(track.rest * track.Offset(frame.time));
        }
    }

private:
    // The track must outlive its mixer, which reads the track's present values at every frame.
    const MovingPartTrack& track;
};

}  // namespace

MovingPartTrack::MovingPartTrack(Engine::Object& target)
    : target(target), rest(target.LocalPose()) {}

// Spin with 360 degrees and a period of 4 s, at 5 s: 1.25 periods leave 0.25, so 90 degrees. A
// swing of 10 degrees is then at its full 10. The remainder is taken in double, before narrowing
// to float, to keep long times exact.
Engine::Pose MovingPartTrack::Offset(double seconds) const {
    if (period <= 0) return {};
    const auto turn = static_cast<float>(std::fmod(seconds / period + phase, 1.0));
    if (motion == Motion::Spin) return {.rotation = Engine::AngleAxis(amount * turn, axis)};
    const float reach = amount * std::sin(2 * Engine::Pi * turn);
    if (motion == Motion::Swing) return {.rotation = Engine::AngleAxis(reach, axis)};
    return {.position = axis * reach};
}

std::unique_ptr<Engine::Mixer> MovingPartTrack::CreateMixer() const {
    return std::make_unique<MovingPartMixer>(*this);
}

}  // namespace Viewer
