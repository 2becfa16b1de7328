#include "game/robot/robot_ai_movement.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_follow_player.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr float SettleTime = 1;
constexpr float WalkingSpeed = 0.2f;  ///< Any slower counts as standing.
constexpr float SetsOffBeyond = 6;
constexpr float StopsWithin = 3;
constexpr float CrowdedWithin = 1.5f;
constexpr float SideStepLength = 2.5f;
constexpr float SideStepTolerance = 1;
constexpr float SideStepPause = 2;

}  // namespace

bool FindClosestPointOnNavMesh(Vec3 position, float radius, Vec3& closestPoint) {
    const std::optional<Vec3> found = Navigation::SamplePosition(position, radius);
    closestPoint = found.value_or(position);
    return found.has_value();
}

void RobotAIMovement::SetFollowPlayerLock(bool value) {
    CancelCall(&RobotAIMovement::UnlockFollowPlayer);
    followPlayerLock = value;
}

void RobotAIMovement::LockFollowPlayer(float delay) {
    SetFollowPlayerLock(true);
    CallLater(&RobotAIMovement::UnlockFollowPlayer, delay);
}

bool RobotAIMovement::MoveToPosition(Vec3 position, float allowedRadius) {
    Vec3 destination;
    if (!FindClosestPointOnNavMesh(position, allowedRadius, destination)) return false;
    robotCharacter->SetDestination(destination);
    return true;
}

Vec3 RobotAIMovement::FollowedPlayerPosition() {
    const Object* player = FollowPlayerTransform();
    return player ? player->Position() : Vec3{0};
}

Object* RobotAIMovement::FollowPlayerTransform() {
    const RobotFollowPlayer* marker = RobotFollowPlayer::Current();
    return marker ? &marker->GetObject() : nullptr;
}

void RobotAIMovement::Awake() { robotCharacter = GetObject().GetComponent<RobotCharacter>(); }

void RobotAIMovement::Update() {
    if (spawnLockTime < SettleTime) {
        spawnLockTime += Time::Delta();
        return;
    }
    if (!active || followPlayerLock) return;

    const Object* player = FollowPlayerTransform();
    distanceToUserControlledCharacter =
        player ? glm::distance(GetObject().Position(), player->Position()) : 0;
    Follow();
    if (player) Avoid(*player);
}

void RobotAIMovement::Follow() {
    const float distance = distanceToUserControlledCharacter;
    if (robotCharacter->CurrentMovementSpeed() < WalkingSpeed) {
        if (distance > SetsOffBeyond) robotCharacter->SetDestination(FollowedPlayerPosition());
    } else if (avoidPlayerLockCountdown <= 0) {
        if (distance < StopsWithin) {
            robotCharacter->StopMovement();
        } else {
            robotCharacter->SetDestination(FollowedPlayerPosition());
        }
    }
}

void RobotAIMovement::Avoid(const Object& player) {
    if (avoidPlayerLockCountdown > 0) {
        avoidPlayerLockCountdown = std::max(avoidPlayerLockCountdown - Time::Delta(), 0.0f);
        return;
    }
    if (distanceToUserControlledCharacter >= CrowdedWithin) return;

    const float side = Random::Index(2) == 0 ? -1 : 1;
    avoidPlayerLockCountdown = SideStepPause;
    const Vec3 position = GetObject().Position();
    const Vec3 away = Normalized(position - player.Position());
    const Vec3 direction = Normalized(away + side * player.Right());
    MoveToPosition(position + Horizontal(direction) * SideStepLength, SideStepTolerance);
}

}  // namespace Robot
