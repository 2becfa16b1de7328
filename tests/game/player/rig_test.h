/*
 * Builds a small player rig in code and gives tests the means to move its user and read the hands'
 * rays. The builder is handed to the creation of the root object and wires the player's references
 * to tracked anchors, hands and body parts below it, so a derived test finds a complete player
 * from its first line.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/xr/tracked_pose.h"
#include "engine/xr/tracking_space.h"
#include "game/player/player.h"
#include "support/user_test.h"

namespace Testing {

using namespace Game;

/// A scripted user in the barest of rigs.
class RigTest : public UserTest {
protected:
    static void BuildRig(Object& root) {
        const auto tracked = [&](TrackedPose::Source source, HandSide side) -> Object& {
            return root.AddChild("Anchor").AddComponent<TrackedPose>(source, side).GetObject();
        };
        root.AddComponent<TrackingSpace>();
        auto& player = root.AddComponent<Player>();
        // The root is the rig itself, so moving or turning it carries the anchors, hands and body
        // parts along as its children.
        player.rigReference = root;
        player.headReference = tracked(TrackedPose::Source::Head, {});
        player.leftHand = root.AddChild("Left").AddComponent<PlayerHand>();
        player.rightHand = root.AddChild("Right").AddComponent<PlayerHand>();

        auto& tranforms = root.AddComponent<PlayerTranforms>();
        player.playerTranforms = tranforms;
        tranforms.leftControllerRayOrigin = tracked(TrackedPose::Source::Aim, HandSide::Left);
        tranforms.feet = root.AddChild("Feet");
        tranforms.bodyCenter = root.AddChild("Body");
        tranforms.bodyCenter->AddComponent<PlayerBodyCenter>();
        // The rigid body and small collider give the body centre a physical shape that trigger
        // areas can meet.
        tranforms.bodyCenter->AddComponent<Rigidbody>();
        tranforms.bodyCenter->AddComponent<SphereCollider>().radius = 0.1f;
    }

    /// The sides whose controller rays are on: "", "L", "R" or "LR".
    std::string Rays() const {
        return std::string(player.LeftHand().ControllerRayInteractorEnabled() ? "L" : "") +
               (player.RightHand().ControllerRayInteractorEnabled() ? "R" : "");
    }

    void StandAt(Vec3 position) {
        // The flag is false, so the rig keeps its present yaw.
        player.SetPlayerPosition(position, false, 0);
        // Two frames let the body centre follow the placement and the areas react to it before the
        // caller reads the rays.
        Step(2);
    }

    // The dereference relies on BuildRig having added the Player by the time CreateObject returns.
    Player& player = *CreateObject("Player", BuildRig).GetComponent<Player>();
};

}  // namespace Testing
