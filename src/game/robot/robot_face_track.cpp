/*
 * Feeds a timeline's face clips to a `RobotFace`: for each processed frame the mixer picks the
 * strongest clip and passes its animation name and cell to `SetTimelineFaceState`.
 */
#include "game/robot/robot_face_track.h"

namespace Robot {
namespace {

class RobotFaceMixerBehaviour final : public Engine::Mixer {
public:
    RobotFaceMixerBehaviour(const RobotFaceTrack& track, Engine::Ref<RobotFace> binding)
        : track(track), m_TrackBinding(binding) {}

    void ProcessFrame(const Engine::MixerFrame& frame) override {
        if (!m_TrackBinding) return;
        // Its defaults, no name and index -1, select the default face.
        static const RobotFaceBehaviour betweenClips;
        const std::optional<std::size_t> strongest = frame.Strongest();
        const RobotFaceBehaviour& state =
            strongest ? track.Clips()[*strongest].behaviourTemplate : betweenClips;
        m_TrackBinding->SetTimelineFaceState(state.faceAnimation, state.faceIndex);
    }

private:
    // Only a reference, so the track must outlive the mixer.
    const RobotFaceTrack& track;
    Engine::Ref<RobotFace> m_TrackBinding;
};

}  // namespace

std::unique_ptr<Engine::Mixer> RobotFaceTrack::CreateMixer() const {
    return std::make_unique<RobotFaceMixerBehaviour>(*this, binding);
}

}  // namespace Robot
