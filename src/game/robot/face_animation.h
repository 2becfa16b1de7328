#pragma once

#include "engine/scene/service.h"
#include "game/robot/face_animation_lines.h"

namespace Robot {

/// The animations of the resource "robot_face_animations", read on first use and kept for the run.
class FaceAnimations final : public Engine::Service {
public:
    FaceAnimations();

    /// Null for an unknown name.
    const FaceAnimation* Find(std::string_view name) const;

private:
    FaceAnimationTable animations;
};

}  // namespace Robot
