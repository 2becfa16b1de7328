/*
 * Watches how far the robot is from the player and, beyond 1 metre in height or 15 metres along
 * the floor, either leaves it to walk or teleports it. Each decision locks further checks, for 5
 * seconds after choosing a walk and 2 after a teleport. `Start` takes the same lock, so a new
 * robot is left alone at first.
 */
#include "game/robot/robot_level_movement.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/system/random.h"
#include "game/robot/robot_character.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr float ShortSleep = 2;
constexpr float SleepWhileWalking = 5;
constexpr float OtherFloorAbove = 1;
constexpr float FarBeyond = 15;
constexpr float LongestWalk = 30;
constexpr float RobotOffMesh = 0.1f;
constexpr float PlayerOffMesh = 2;
constexpr float LandingTolerance = 2;
constexpr float SameFloorWithin = 0.1f;

/// Metres to the player's right and ahead.
constexpr std::array<Vec2, 6> Landings{{{2, 2}, {-2, 2}, {2, -2}, {-2, -2}, {2, 0}, {-2, 0}}};

}  // namespace

void RobotLevelMovement::LockObsevation(float delay) {
    observeLock = true;
    // Drops the earlier release, which would otherwise end the new lock too soon.
    CancelCall(&RobotLevelMovement::ReleaseObserveLock);
    CallLater(&RobotLevelMovement::ReleaseObserveLock, delay);
}

void RobotLevelMovement::Awake() { robotCharacter = GetObject().GetComponent<RobotCharacter>(); }

void RobotLevelMovement::Start() { LockObsevation(ShortSleep); }

void RobotLevelMovement::Update() {
    const Object* player = RobotAIMovement::FollowPlayerTransform();
    if (!robotCharacter || !player || observeLock) return;

    const Vec3 apart = player->Position() - GetObject().Position();
    horizontalDistance = glm::length(Horizontal(apart));
    verticalDistance = std::abs(apart.y);
    if (verticalDistance > OtherFloorAbove) CatchUp(*player);
    if (horizontalDistance > FarBeyond) CatchUp(*player);
}

void RobotLevelMovement::CatchUp(const Object& player) {
    LockObsevation(ShortSleep);
    if (CanWalkTo(player)) {
        LockObsevation(SleepWhileWalking);
    } else {
        TeleportTo(player);
    }
}

// The robot must be within 0.1 metres of the mesh, the player only within 2. A partial path counts
// as none, and one longer than 30 metres is refused.
bool RobotLevelMovement::CanWalkTo(const Object& player) {
    Vec3 from, to;
    return FindClosestPointOnNavMesh(GetObject().Position(), RobotOffMesh, from) &&
           FindClosestPointOnNavMesh(player.Position(), PlayerOffMesh, to) &&
           Navigation::CalculatePath(from, to, path) == NavPathStatus::Complete &&
           path.Length() <= LongestWalk;
}

void RobotLevelMovement::TeleportTo(const Object& player) {
    if (RobotAudio* voice = robotCharacter->RobotAudio()) voice->StopSpeaking();

    const Vec3 feet = player.Position();
    // Normalised once flat, so that a tilted player does not shorten the 2 metre offsets.
    const Vec3 right = Normalized(Horizontal(player.Right()));
    const Vec3 forward = Normalized(Horizontal(player.Forward()));
    std::array<Vec3, Landings.size()> usable;
    int count = 0;
    for (const Vec2 landing : Landings) {
        Vec3 point;
        // With the player at (10, 0, 5), right along x and forward along z, landing {-2, 2} asks
        // for (8, 0, 7).
        const Vec3 wanted = feet + right * landing.x + forward * landing.y;
        // The search may reach 2 metres away, so the height check drops points on another level.
        if (FindClosestPointOnNavMesh(wanted, LandingTolerance, point) &&
            std::abs(point.y - feet.y) <= SameFloorWithin) {
            usable[count++] = point;
        }
    }
    // With no usable landing the robot stays put, and `Update` can try again when the lock ends.
    if (count > 0) robotCharacter->Agent().Warp(usable[Random::Index(count)]);
}

}  // namespace Robot
