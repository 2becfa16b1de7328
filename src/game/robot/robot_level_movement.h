#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace Robot {

class RobotCharacter;

/// Teleports the robot next to a player who has gone where it cannot soon follow on foot.
class RobotLevelMovement final : public Engine::Component {
public:
    /// Stops watching for `delay` seconds from now, whatever was asked before.
    void LockObsevation(float delay);
    void ReleaseObserveLock() { observeLock = false; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void CatchUp(const Engine::Object& player);
    bool CanWalkTo(const Engine::Object& player);
    void TeleportTo(const Engine::Object& player);

    Engine::Ref<RobotCharacter> robotCharacter;
    float horizontalDistance = 0;
    float verticalDistance = 0;
    bool observeLock = false;
    Engine::NavPath path;
};

}  // namespace Robot
