/*
 * Gathers the robot's parts in `Awake`, offers them through one live instance and turns the body
 * every frame. Movement calls pass straight to the navigation agent, so they need `Awake` to have
 * found one. `SetFixedPosition` takes the agent and `RobotAIMovement` out of play until
 * `ReleaseFixedPosition` returns them.
 */
#include "game/robot/robot_character.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "game/robot/character_material_switcher.h"
#include "game/robot/robot_follow_player.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr float FacesItsWayAbove = 0.1f;  ///< Metres a second.
constexpr float WalkingTurnRate = 5;
constexpr float StandingTurnRate = 2;
constexpr float LeastSquaredDirection = 1e-10f;

}  // namespace

void RobotCharacter::Awake() {
    instance = this;
    navMeshAgent = GetObject().GetComponent<NavMeshAgent>();
    robotAIMovement = GetObject().GetComponent<Robot::RobotAIMovement>();
    robotAudio = GetObject().GetComponentInChildren<Robot::RobotAudio>();
    robotFace = GetObject().GetComponentInChildren<Robot::RobotFace>();
}

void RobotCharacter::OnDestroy() {
    // A newer robot may already have taken the slot in its own `Awake`, and must keep it.
    if (instance == this) instance = nullptr;
}

void RobotCharacter::Update() {
    if (CurrentMovementSpeed() > FacesItsWayAbove) {
        TurnToward(navMeshAgent->SteeringTarget(), WalkingTurnRate);
    } else if (const RobotFollowPlayer* marker = RobotFollowPlayer::Current()) {
        TurnToward(marker->GetObject().Position(), StandingTurnRate);
    }
}

void RobotCharacter::TurnToward(Vec3 point, float rate) {
    Object& body = GetObject();
    // Flattened after normalising, so a point almost straight above or below leaves hardly any
    // length and the turn is skipped. The squared limit of 1e-10 means a length of 0.00001.
    const Vec3 direction = Horizontal(Normalized(point - body.Position()));
    if (glm::dot(direction, direction) < LeastSquaredDirection) return;
    // Covers a share of the remaining angle: at rate 5 and a frame of 0.02 seconds, a tenth, so
    // the turn eases out.
    body.SetRotation(Slerp(body.Rotation(), LookRotation(direction), rate * Time::Delta()));
}

Vec3 RobotCharacter::Destination() const { return navMeshAgent->Destination(); }

void RobotCharacter::SetDestination(Vec3 destination) { navMeshAgent->SetDestination(destination); }

void RobotCharacter::StopMovement() { navMeshAgent->ResetPath(); }

float RobotCharacter::CurrentMovementSpeed() const { return glm::length(navMeshAgent->Velocity()); }

void RobotCharacter::SetFixedPosition(Vec3 position) {
    robotAIMovement->SetActive(false);
    navMeshAgent->SetEnabled(false);
    GetObject().SetPosition(position);
}

void RobotCharacter::ReleaseFixedPosition() {
    navMeshAgent->SetEnabled(true);
    robotAIMovement->SetActive(true);
}

void RobotCharacter::SetPosition(const Object& target) {
    // Restored afterwards rather than simply switched on, so a robot held by `SetFixedPosition`
    // stays held.
    const bool wasEnabled = navMeshAgent->Enabled();
    navMeshAgent->SetEnabled(false);
    GetObject().SetWorldPose({target.Position(), Yaw(EulerAngles(target.Rotation()).y)});
    navMeshAgent->SetEnabled(wasEnabled);
}

void RobotCharacter::SetExteriorMaterial() {
    for (auto* switcher : GetObject().GetComponentsInChildren<CharacterMaterialSwitcher>()) {
        switcher->SetExteriorMaterial();
    }
}

void RobotCharacter::SetInteriorMaterial() {
    for (auto* switcher : GetObject().GetComponentsInChildren<CharacterMaterialSwitcher>()) {
        switcher->SetInteriorMaterial();
    }
}

}  // namespace Robot
