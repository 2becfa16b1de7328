/*
 * Walks agents along their paths, one step in each Agents phase. `SetDestination` only stores a
 * path; `Advance`, called by `AgentMover`, derives a wanted velocity from it, bends the current
 * velocity toward that, slides the object over the mesh and turns it. The path is then searched
 * again from the new position. An agent that must move but finds no mesh in reach is halted.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/service.h"
#include "engine/system/time.h"

namespace Engine {
namespace {

/// A corner this near, in metres, has been reached.
constexpr float Reached = 0.03f;

float DistanceOnFloor(Vec3 a, Vec3 b) { return glm::length(Horizontal(a - b)); }

}  // namespace

class AgentMover final : public Service {
    void Run(Phase phase) override {
        // `WantedVelocity` divides by the seconds passed, so a step of zero must not get through.
        if (phase != Phase::Agents || Time::Delta() <= 0) return;
        ForEach<NavMeshAgent>([](NavMeshAgent& agent) { agent.Advance(Time::Delta()); });
    }
};

void NavMeshAgent::OnEnable() { Use<AgentMover>(); }

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (!ActiveAndEnabled()) return false;
    const NavPathStatus status = Navigation::CalculatePath(GetObject().Position(), target, attempt);
    if (status == NavPathStatus::Invalid) return false;
    // Partial paths are taken too. The swap keeps the old path's storage for the next search.
    std::swap(path, attempt);
    return true;
}

Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? path.corners.back() : GetObject().Position();
}

float NavMeshAgent::RemainingDistance() const { return path.Length(); }

Vec3 NavMeshAgent::SteeringTarget() const {
    const Vec3 position = GetObject().Position();
    // Corner 0 is where the search began, so steering starts at corner 1.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        if (DistanceOnFloor(position, path.corners[i]) > Reached) return path.corners[i];
    }
    return Destination();
}

bool NavMeshAgent::Warp(Vec3 position) {
    const auto landing = Navigation::SamplePosition(position, NavMesh::PathReach);
    if (!landing) return false;
    Halt();
    GetObject().SetPosition(*landing);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return ActiveAndEnabled() && Navigation::MeshAt(GetObject().Position());
}

void NavMeshAgent::Halt() {
    ResetPath();
    velocity = Vec3{0};
}

void NavMeshAgent::Advance(float seconds) {
    Object& object = GetObject();
    const Vec3 position = object.Position();
    // An agent at rest costs no mesh query. If something else moves the object, the positions
    // differ and the step below puts it back on the mesh.
    if (!HasPath() && velocity == Vec3{0} && restingPlace == position) return;
    const NavMesh* mesh = Navigation::MeshAt(position);
    if (!mesh) return Halt();

    const Vec3 wanted = WantedVelocity(seconds);
    const float change = glm::distance(velocity, wanted);
    // With an acceleration of 4 and a step of 0.05 s, velocity changes by at most 0.2 metres a
    // second, in any direction.
    velocity = change > acceleration * seconds
                   ? Lerp(velocity, wanted, acceleration * seconds / change)
                   : wanted;
    object.SetPosition(mesh->Slide(position, position + velocity * seconds));
    restingPlace = object.Position();
    TurnAlongVelocity(seconds);

    // Its momentum carries it off the line at every corner, so the way is found afresh.
    if (HasPath() && !SetDestination(Destination())) ResetPath();
}

Vec3 NavMeshAgent::WantedVelocity(float seconds) {
    const float ahead = RemainingDistance() - stoppingDistance;
    // Must come before the square root below, which needs a positive distance.
    if (ahead <= Reached) ResetPath();
    if (!HasPath()) return Vec3{0};
    const Vec3 toCorner = Horizontal(SteeringTarget() - GetObject().Position());
    // Braking from speed v takes v² / 2a, so this speed uses half of the way left: with an
    // acceleration of 4 and 0.25 m ahead it allows 1 m/s, which stops in 0.125 m.
    const float canStopFrom = std::sqrt(acceleration * ahead);
    // The last limit keeps one step from passing the corner.
    return Normalized(toCorner) * std::min({speed, canStopFrom, glm::length(toCorner) / seconds});
}

void NavMeshAgent::TurnAlongVelocity(float seconds) {
    if (angularSpeed <= 0 || Normalized(velocity) == Vec3{0}) return;
    const Quat facing = GetObject().Rotation(), heading = LookRotation(velocity);
    const float turn = Angle(facing, heading);
    // At 120 degrees a second, a step of 0.05 s covers 6 degrees, a fifteenth of a 90 degree turn.
    if (turn > 0) GetObject().SetRotation(Slerp(facing, heading, angularSpeed * seconds / turn));
}

}  // namespace Engine
