#include "game/player/player_tranforms.h"

#include "game/player/player.h"

namespace Game {

using namespace Engine;

namespace {

Object* OfSide(PlayerHandType handType, const Ref<Object>& left, const Ref<Object>& right) {
    if (handType == PlayerHandType::Left) return left.Get();
    return handType == PlayerHandType::Right ? right.Get() : nullptr;
}

}  // namespace

Object* PlayerTranforms::GetControllerRayOrigin(PlayerHandType handType) const {
    return OfSide(handType, leftControllerRayOrigin, rightControllerRayOrigin);
}

Object* PlayerTranforms::GetHandRayOrigin(PlayerHandType handType) const {
    return OfSide(handType, leftHandRayOrigin, rightHandRayOrigin);
}

void PlayerTranforms::Awake() {
    if (const auto* player = GetObject().GetComponentInParent<Player>()) {
        headReference = player->headReference;
    }
}

void PlayerTranforms::LateUpdate() {
    if (!headReference) return;
    const Vec3 head = headReference->Position();
    const Vec3 height = Axis::Up * headReference->LocalPosition().y;
    const Quat facing = Yaw(EulerAngles(headReference->Rotation()).y);
    feet->SetWorldPose({head - height, facing});
    bodyCenter->SetWorldPose({head - height / 2.0f, facing});
}

}  // namespace Game
