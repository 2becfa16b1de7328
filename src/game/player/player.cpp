#include "game/player/player.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"

namespace Game {

using namespace Engine;

void Player::Awake() {
    for (const PlayerHandType type : BothHands) Hand(type).SetHandRayInteractorEnabled(false);
    SwitchControllerRaysOff();
    instance = this;
}

void Player::SetPlayerPosition(Vec3 position, bool rotatePlayer, float yRotationAngle) {
    Object& rig = RigReference();
    rig.SetPosition(position);
    if (rotatePlayer) {
        const float headYaw = EulerAngles(HeadReference().Rotation()).y;
        rig.SetRotation(Yaw(EulerAngles(rig.Rotation()).y + yRotationAngle - headYaw));
    }
    rig.SetPosition(position + Horizontal(position - HeadReference().Position()));
}

void Player::SetCameraRenderingEnabled(bool renderingEnabled) {
    Camera& camera = PlayerCamera();
    camera.cullingMask = renderingEnabled ? LayerMask::All() : LayerMask::Nothing();
    camera.clearMode = renderingEnabled ? ClearMode::Skybox : ClearMode::SolidColor;
    if (!renderingEnabled) camera.backgroundColor = Colors::Black;
    AudioListener::SetVolume(renderingEnabled ? 1 : 0);
}

void Player::SwitchControllerRaysOff() {
    for (const PlayerHandType type : BothHands) Hand(type).SetControllerRayInteractorEnabled(false);
}

}  // namespace Game
