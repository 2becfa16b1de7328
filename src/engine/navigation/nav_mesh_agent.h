#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walks its object over the navigation mesh. While enabled it keeps the object on the mesh, if
/// there is one within `NavMesh::PathReach`; disabling it drops its path and its speed.
class NavMeshAgent final : public Component {
public:
    float speed = 1.5f;          ///< Metres a second.
    float acceleration = 4;      ///< Metres a second squared, for braking too.
    float angularSpeed = 120;    ///< Degrees a second toward where it walks; 0 leaves it unturned.
    float stoppingDistance = 0;  ///< It comes to rest this far from the end of its path.

    /// Sets off at once, as near to `target` as the mesh leads. False, and nothing changes, when it
    /// is disabled or either end is off the mesh. Cheap enough to call every frame.
    bool SetDestination(Vec3 target);
    /// Where its path ends; without a path, where it stands.
    Vec3 Destination() const;
    /// Forgets the path, and brakes.
    void ResetPath() { path.corners.clear(); }
    /// True until it arrives.
    bool HasPath() const { return !path.corners.empty(); }
    float RemainingDistance() const;

    Vec3 Velocity() const { return velocity; }
    /// The corner that it heads for; without a path, where it stands.
    Vec3 SteeringTarget() const;

    /// Stands it at rest on the mesh nearest to `position`. False, and nothing changes, if there is
    /// no mesh there.
    bool Warp(Vec3 position);
    bool IsOnNavMesh() const;

private:
    friend class AgentMover;

    void OnEnable() override;
    void OnDisable() override { Halt(); }

    void Halt();
    void Advance(float seconds);
    Vec3 WantedVelocity(float seconds);
    void TurnAlongVelocity(float seconds);

    NavPath path;
    NavPath attempt;  ///< Searched into, so that a failed search spares `path`.
    Vec3 velocity{0};
    std::optional<Vec3> restingPlace;  ///< Where it last stood on the mesh.
};

}  // namespace Engine
