/*
 * Moves its object towards the player's head a fraction of the way each frame. Update only watches
 * for teleports, by sampling the head at intervals, while LateUpdate finds the head and does the
 * easing. Both leave the roll to RemoveRoll.
 */
#include "game/core/smooth_camera.h"

#include "engine/system/time.h"
#include "game/player/player.h"

namespace Game {

using namespace Engine;

void SmoothCamera::Awake() { KeepAcrossScenes(GetObject()); }

void SmoothCamera::Update() {
    if (!followTransform) return;
    const Vec3 head = followTransform->Position();
    if (!hasLastFollowPosition) {
        lastFollowPosition = head;
        hasLastFollowPosition = true;
        return;
    }
    timer += Time::Delta();
    if (timer < CheckInterval) return;
    timer = 0;
    // Compared with the last sample, not the last frame: 0.5 m within about 0.1 s is some 5 m/s.
    if (glm::distance(head, lastFollowPosition) > JumpDistance) JumpToHead();
    lastFollowPosition = head;
}

void SmoothCamera::LateUpdate() {
    if (!followTransform) {
        const Player* player = Player::Instance();
        if (!player || !player->headReference) return;
        followTransform = player->headReference;
        JumpToHead();
        return;
    }
    // A 0.02 s frame covers 0.1 of the remaining way; from 0.2 s up, the clamp stops the step at
    // the head instead of overshooting.
    const float step = std::clamp(Time::Delta() * FollowRate, 0.0f, 1.0f);
    Object& self = GetObject();
    self.SetPosition(glm::mix(self.Position(), followTransform->Position(), step));
    self.SetRotation(Slerp(self.Rotation(), followTransform->Rotation(), step));
    RemoveRoll();
}

void SmoothCamera::JumpToHead() {
    GetObject().SetPosition(followTransform->Position());
    GetObject().SetRotation(followTransform->Rotation());
    RemoveRoll();
}

void SmoothCamera::RemoveRoll() {
    const Vec3 angles = EulerAngles(GetObject().Rotation());
    GetObject().SetRotation(Euler(angles.x, angles.y, RollAxisLocked ? 0 : angles.z));
}

}  // namespace Game
