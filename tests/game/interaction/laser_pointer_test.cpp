/*
 * Checks when the laser pointer starts, what it hits and how it tells its targets, for the trigger
 * and for the pointing hand. Witnesses on the targets write "+name" for an enter and "-name" for
 * an exit into one shared string, so a test compares the whole order of events at once. The
 * fixture gives the laser its beam and the beam its renderer before Init.
 */
#include "game/interaction/laser_pointer.h"

#include "engine/interaction/tracked_hand.h"
#include "game/interaction/laser_beam.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "game/menus/in_game_menu.h"
#include "game/player/rig_test.h"

namespace Testing {
namespace {

using enum HandSide;

struct Witness final : Component, LaserPointerListener {
    explicit Witness(std::string& heard) : heard(heard) {}

    void OnLaserPointerEnter(LaserPointer& laser) override {
        heard += "+" + GetObject().Name();
        if (switchesOff) laser.Deactivate();
    }
    void OnLaserPointerExit(LaserPointer&) override { heard += "-" + GetObject().Name(); }

    std::string& heard;
    bool switchesOff = false;
};

class Laser : public RigTest {
protected:
    Laser() {
        laser.laserBeam = Spawn<LaserBeam>();
        laser.laserBeam->lineRenderer = Spawn<LineRenderer>();
        laser.Init();
    }
    // The exit that this may send is written to heard, so it has to come while that string still
    // exists.
    ~Laser() override { laser.Deactivate(); }

    /// The witness is on the collider's parent.
    Witness& Target(const std::string& name, Vec3 position) {
        Object& parent = CreateObject(name);
        parent.SetPosition(position);
        Object& collider = parent.AddChild("Collider");
        collider.AddComponent<BoxCollider>();
        collider.AddComponent<LaserPointerInteractable>();
        return parent.AddComponent<Witness>(heard);
    }

    void Trigger(bool held) { Button(Left, ControllerButton::Trigger, held); }
    void Point(HandSide side, bool active) {
        EventManager::Invoke(PoseEventDispatcher::HandPoseEvent,
                             PoseEvent{PoseType::Point, side, active});
        Step();
    }
    const std::vector<Vec3>& Beam() const { return laser.laserBeam->lineRenderer->points; }

    // B lies beyond the beam's drawn length of 50 but is still hit; TooFar is out of reach.
    static constexpr Vec3 A{-2, 1, 5}, B{2, 1, 60}, TooFar{40, 1, 120};
    std::string heard;
    LaserPointer& laser = Spawn<LaserPointer>();
};

TEST_F(Laser, EveryEnterHasOneExitAndTheBeamFollowsTheSnap) {
    Object& a = Target("A", A).GetObject();
    // Snapping ends the beam at the object's own position, not where the ray meets the front of
    // the box.
    a.GetComponentInChildren<LaserPointerInteractable>()->laserSnapTransform = a;
    Target("B", B);
    Target("C", TooFar);
    Aim(Left, A);
    Trigger(true);
    Step();
    EXPECT_THAT(Beam().back(), Near(A));

    Aim(Left, B);
    Step();
    EXPECT_NEAR(glm::distance(Beam().front(), Beam().back()), 50, 0.01);
    Aim(Left, TooFar);
    Aim(Left, A);
    laser.SetPointerEnabled(false);
    Trigger(false);
    // Disabling the pointer has already sent A's last exit, and pressing again while it is
    // disabled brings no enter.
    Trigger(true);
    EXPECT_EQ(heard, "+A-A+B-B+A-A");
    EXPECT_FALSE(laser.laserBeam->Active());
}

TEST_F(Laser, ATargetThatSwitchesItOffStillGetsItsExit) {
    Target("A", A).switchesOff = true;
    Aim(Left, A);
    Trigger(true);
    Step(2);
    EXPECT_EQ(heard, "+A-A");
}

TEST_F(Laser, TheLeftFingerPointsAwayFromTheHandAndTheOtherHandIsIgnored) {
    Target("A", A);
    user.mode = InputMode::Hands;
    player.LeftHand().interactionHand = ForHand<TrackedHand>(Left);
    Shape(Left, HandShape::Point);
    Aim(Left, A);
    Point(Right, true);
    EXPECT_EQ(heard, "");
    Point(Left, true);
    // The right hand's end of pointing must not stop the left hand's laser.
    Point(Right, false);
    EXPECT_EQ(heard, "+A");
    Point(Left, false);

    // With an arc renderer set, the same gesture brings no further enter.
    laser.handTeleporArcMeshRenderer = Spawn<LineRenderer>();
    Point(Left, true);
    EXPECT_EQ(heard, "+A-A");
}

TEST_F(Laser, APanelRayOrAnOpenMenuKeepsItFromStartingButDoesNotStopIt) {
    auto& menu = Spawn<InGameMenu>();
    player.LeftHand().SetControllerRayInteractorEnabled(true);
    Trigger(true);
    EXPECT_FALSE(laser.Active());
    Trigger(false);
    player.SwitchControllerRaysOff();

    Trigger(true);
    menu.Open(false);
    Step();
    EXPECT_TRUE(laser.Active());
    Trigger(false);
    // With the rays off again, the open menu is the only thing left to hold the laser back.
    player.SwitchControllerRaysOff();
    Trigger(true);
    EXPECT_FALSE(laser.Active());
}

}  // namespace
}  // namespace Testing
