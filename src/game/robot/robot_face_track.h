#pragma once

#include "engine/timeline/track.h"
#include "game/robot/robot_face.h"

namespace Robot {

/// What the face does during a clip: loop an animation, or else show a cell.
struct RobotFaceBehaviour {
    std::string faceAnimation;
    int faceIndex = -1;  ///< Negative: the default face.
};

struct RobotFaceClip {
    RobotFaceBehaviour behaviourTemplate;
};

/// Drives a face from a timeline. While it plays it owns the face, which shows the strongest clip
/// and the default face between clips.
class RobotFaceTrack final : public Engine::ClipTrack<RobotFaceClip> {
public:
    explicit RobotFaceTrack(Engine::Ref<RobotFace> binding) : binding(binding) {}

    std::unique_ptr<Engine::Mixer> CreateMixer() const override;

private:
    Engine::Ref<RobotFace> binding;
};

}  // namespace Robot
