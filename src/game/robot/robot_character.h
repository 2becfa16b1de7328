#pragma once

#include "engine/math/vector.h"
#include "game/robot/robot_ai_movement.h"
#include "game/robot/robot_audio.h"
#include "game/robot/robot_face.h"

namespace Engine {
class NavMeshAgent;
}

namespace Robot {

/// The robot guide as everything else sees it. It also turns the body toward where it walks, or
/// toward the player while it stands.
class RobotCharacter final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> bodyCenter;

    /// The live robot, or null.
    static RobotCharacter* Instance() { return instance.Get(); }
    /// The live robot's voice, or null: `if (auto* voice = Voice()) voice->Speak(clip);`
    static Robot::RobotAudio* Voice() { return instance ? instance->RobotAudio() : nullptr; }

    Robot::RobotAudio* RobotAudio() const { return robotAudio.Get(); }
    Robot::RobotFace* RobotFace() const { return robotFace.Get(); }
    Robot::RobotAIMovement* RobotAIMovement() const { return robotAIMovement.Get(); }
    Engine::Object* BodyCenter() const { return bodyCenter.Get(); }
    Engine::NavMeshAgent& Agent() const { return *navMeshAgent; }

    Engine::Vec3 Destination() const;
    void SetDestination(Engine::Vec3 destination);
    void StopMovement();
    /// Metres a second.
    float CurrentMovementSpeed() const;

    /// Stands it anywhere, on the navigation mesh or not, until it is released.
    void SetFixedPosition(Engine::Vec3 position);
    void ReleaseFixedPosition();
    /// Takes the target's position and its yaw.
    void SetPosition(const Engine::Object& target);

    void SetExteriorMaterial();
    void SetInteriorMaterial();
    void SetMaterialFromLevelEnvironment() { SetExteriorMaterial(); }

private:
    void Awake() override;
    void Start() override { SetMaterialFromLevelEnvironment(); }
    void Update() override;
    void OnDestroy() override;

    void TurnToward(Engine::Vec3 point, float rate);

    static inline Engine::Ref<RobotCharacter> instance;

    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    Engine::Ref<Robot::RobotAudio> robotAudio;
    Engine::Ref<Robot::RobotFace> robotFace;
    Engine::Ref<Robot::RobotAIMovement> robotAIMovement;
};

}  // namespace Robot
