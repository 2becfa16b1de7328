#include "game/robot/face_animation.h"

#include "engine/assets/text_resource.h"
#include "engine/system/log.h"

namespace Robot {

namespace {

constexpr char ResourceName[] = "robot_face_animations";

}  // namespace

FaceAnimations::FaceAnimations() {
    const std::optional<std::string> text = Engine::LoadTextResource(ResourceName);
    if (!text) {
        Engine::Log::Warning("FaceAnimations: the resource {} is missing", ResourceName);
        return;
    }
    animations = ReadFaceAnimations(*text);
}

const FaceAnimation* FaceAnimations::Find(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

}  // namespace Robot
