/*
 * Applies a track's curves or clips to its target object each time a director evaluates. The
 * mixers hold a reference to their track rather than a copy, so later changes to its curves or
 * clips show at the next evaluation, and the track must outlive them.
 */
#include "engine/timeline/object_tracks.h"

#include "engine/scene/object.h"

namespace Engine {
namespace {

class TransformMixer final : public Mixer {
public:
    explicit TransformMixer(const TransformTrack& track) : track(track) {}

    void ProcessFrame(const MixerFrame& frame) override {
        Object* target = track.target.Get();
        if (!target) return;
        if (!track.position.Empty()) target->SetLocalPosition(track.position.At(frame.time));
        if (!track.scale.Empty()) target->SetLocalScale(track.scale.At(frame.time));
        if (!track.eulerAngles.Empty()) {
            // The angles are blended as plain numbers before they become a rotation, so a turn
            // from 0 to 720 passes through 360 rather than taking the shortest way.
            target->SetLocalRotation(Euler(track.eulerAngles.At(frame.time)));
        }
    }

private:
    const TransformTrack& track;
};

class ActivationMixer final : public Mixer {
public:
    explicit ActivationMixer(const ActivationTrack& track) : track(track) {}

    void ProcessFrame(const MixerFrame& frame) override {
        // The object is on while some clip has a weight above 0, and so off before the first clip
        // and after the last.
        if (track.target) track.target->SetActive(frame.Strongest().has_value());
    }

private:
    const ActivationTrack& track;
};

}  // namespace

std::unique_ptr<Mixer> TransformTrack::CreateMixer() const {
    return std::make_unique<TransformMixer>(*this);
}

double TransformTrack::Duration() const {
    // This track has curves instead of clips, so it lasts until the latest key of the three; a
    // curve without keys counts as 0.
    return std::max({position.Duration(), eulerAngles.Duration(), scale.Duration()});
}

std::unique_ptr<Mixer> ActivationTrack::CreateMixer() const {
    return std::make_unique<ActivationMixer>(*this);
}

}  // namespace Engine
