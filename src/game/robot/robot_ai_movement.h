#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Robot {

class RobotCharacter;

/// The nearest point of the navigation mesh within `radius`. With none it gives false, and
/// `closestPoint` is `position` itself.
bool FindClosestPointOnNavMesh(Engine::Vec3 position, float radius, Engine::Vec3& closestPoint);

/// Follows the player at a distance, and steps aside when the player comes too close.
class RobotAIMovement final : public Engine::Component {
public:
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    /// While it is set the robot neither follows nor avoids. Setting it cancels a timed unlock.
    bool FollowPlayerLock() const { return followPlayerLock; }
    void SetFollowPlayerLock(bool value);
    void LockFollowPlayer(float delay);
    void UnlockFollowPlayer() { followPlayerLock = false; }

    /// False, and nothing changes, when there is no floor within `allowedRadius` of `position`.
    bool MoveToPosition(Engine::Vec3 position, float allowedRadius);

    /// Zero and null while there is no marker to follow.
    static Engine::Vec3 FollowedPlayerPosition();
    static Engine::Object* FollowPlayerTransform();

private:
    void Awake() override;
    void Update() override;

    void Follow();
    void Avoid(const Engine::Object& player);

    Engine::Ref<RobotCharacter> robotCharacter;
    bool active = true;
    bool followPlayerLock = false;
    float distanceToUserControlledCharacter = 0;
    float spawnLockTime = 0;
    float avoidPlayerLockCountdown = 0;
};

}  // namespace Robot
