#include "engine/timeline/look_track.h"

#include "engine/scene/object.h"

namespace Engine {
namespace {

/// Metres within which the eye is taken to stand on the point that it looks at.
constexpr float Coincident = 1e-4f;

class LookMixer final : public Mixer {
public:
    explicit LookMixer(const LookTrack& track) : track(track) {}

    void ProcessFrame(const MixerFrame& frame) override {
        Object* target = track.target.Get();
        if (!target || track.eye.Empty() || track.focus.Empty()) return;
        const Vec3 eye = track.eye.At(frame.time);
        const Vec3 forward = track.focus.At(frame.time) - eye;
        if (glm::length(forward) < Coincident) {
            target->SetPosition(eye);
        } else {
            target->SetWorldPose({eye, LookRotation(forward)});
        }
    }

private:
    const LookTrack& track;
};

}  // namespace

std::unique_ptr<Mixer> LookTrack::CreateMixer() const { return std::make_unique<LookMixer>(*this); }

}  // namespace Engine
