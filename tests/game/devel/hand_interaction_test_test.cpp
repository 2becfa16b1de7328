/*
 * Checks a trigger zone that switches off the ray of a hand inside it and restores the ray when
 * the hand leaves. Hands are plain bodies moved in and out by position, and the tests look at
 * whether the ray object is active.
 */
#include "game/devel/hand_interaction_test.h"
#include "engine/interaction/ray_interactor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player_hand.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;

class HandInteractionTests : public WorldTest {
protected:
    HandInteractionTests() {
        // The zone is a cube of 0.5 around the origin, reaching 0.25 each way, so Inside is its
        // centre and Outside, at 2, is well clear of it.
        auto& volume = zone.GetObject().AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = Vec3{0.5f};
    }

    /// A hand with a body that sets triggers off, and its hand-tracking ray on a child.
    static PlayerHand& Hand(Vec3 position) {
        Object& object = CreateObject("Hand");
        object.SetPosition(position);
        object.AddComponent<Rigidbody>();
        object.AddComponent<SphereCollider>().radius = 0.05f;
        auto& hand = object.AddComponent<PlayerHand>();
        hand.handRayInteractor = object.AddChild("Hand Ray").AddComponent<RayInteractor>();
        return hand;
    }

    static Object& Ray(const PlayerHand& hand) { return hand.handRayInteractor->GetObject(); }

    void MoveTo(PlayerHand& hand, Vec3 position) {
        hand.GetObject().SetPosition(position);
        // Frames have to run after the move, because the zone reacts to trigger events and not to
        // the change of position itself.
        Step(2);
    }

    static constexpr Vec3 Inside{0}, Outside{2, 0, 0};
    HandInteractionTest& zone = Spawn<HandInteractionTest>();
};

TEST_F(HandInteractionTests, AHandInTheZoneWorksWithoutItsRayUntilItLeaves) {
    PlayerHand& left = Hand(Outside);
    PlayerHand& right = Hand(Outside);
    // Run while both hands are outside, so the moves that follow are real entries.
    Step();
    MoveTo(left, Inside);
    EXPECT_FALSE(Ray(left).ActiveSelf());
    EXPECT_TRUE(Ray(right).ActiveSelf());
    MoveTo(right, Inside);
    // The left hand leaves while the right one stays, which shows that the zone handles the two
    // rays separately.
    MoveTo(left, Outside);
    EXPECT_TRUE(Ray(left).ActiveSelf());
    EXPECT_FALSE(Ray(right).ActiveSelf());
}

TEST_F(HandInteractionTests, ARayThatWasOffAlreadyStaysOffAndOtherBodiesChangeNothing) {
    PlayerHand& hand = Hand(Outside);
    // The zone must give back just what it took: a ray that was off on entry stays off after the
    // hand leaves.
    Ray(hand).SetActive(false);
    Object& ball = CreateObject("Ball");
    ball.SetPosition(Outside);
    ball.AddComponent<Rigidbody>();
    // The ball has a body and a collider like a hand but no PlayerHand, so the zone has to ignore
    // it without reporting a problem.
    ball.AddComponent<SphereCollider>().radius = 0.05f;
    Step();
    MoveTo(hand, Inside);
    MoveTo(hand, Outside);
    EXPECT_FALSE(Ray(hand).ActiveSelf());

    ball.SetPosition(Inside);
    Step(2);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
}  // namespace Testing
