/*
 * Moves objects in a stepped world and judges the movement by where they stand after a number of
 * frames or seconds. Starting a move returns at once; the motion happens as Step and Wait let the
 * world run, so each expectation follows one of them. The tests cover moving targets, overshooting
 * curves, local space, stopping and the cube example, and the last one registers a counting easing
 * with the manager to see how often it is advanced.
 */
#include "glidework/behaviours/easing_manager.h"
#include "glidework/examples/cube_example.h"
#include "glidework/extensions/transform_extensions.h"
#include "support/near.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Glidework;
using Engine::Object;
using Engine::Vec3;

class Gliding : public WorldTest {
protected:
    Object& mover = Engine::CreateObject("Mover");
};

TEST_F(Gliding, FollowsAMovingTargetOntoWhereItStands) {
    Object& target = Engine::CreateObject("Target");
    TransformExtensions::MoveTo(mover, target, 0.5f, EasingType::InOutCubic);
    Step();
    for (int frame = 0; frame < 20; ++frame) {
        target.SetPosition(target.Position() + Vec3{0.1f, 0, 0});
        Step();
    }
    // The target has gone 20 × 0.1 = 2 along x, and the mover must still lag behind it here; after
    // the wait it stands at 2, so the target's position is followed during the run, not fixed at
    // the call.
    EXPECT_LT(mover.Position().x, 1.9f);
    Wait(0.5f);
    EXPECT_THAT(mover.Position(), Near({2, 0, 0}));
}

TEST_F(Gliding, NeverOvershootsItsDestination) {
    for (const EasingType curve : {EasingType::OutBack, EasingType::OutElastic}) {
        mover.SetPosition({0, 0, 0});
        TransformExtensions::MoveTo(mover, Vec3{0, 0, 2}, 0.5f, curve);
        float farthest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            farthest = std::max(farthest, mover.Position().z);
        }
        // Exact equality proves two things: the object never passed 2, and it did arrive there.
        EXPECT_EQ(farthest, 2);
    }
}

TEST_F(Gliding, MovesInLocalSpaceUnderAMovingParent) {
    Object& parent = Engine::CreateObject("Parent");
    Object& child = parent.AddChild("Child");
    TransformExtensions::MoveTo(child, Vec3{1, 0, 0}, 0.2f, EasingType::Linear, 0, Space::Local);
    // The parent moves after the run has started. The local end (1, 0, 0) then lies at (1, 5, 0)
    // in the world, which a run in world space would miss.
    parent.SetPosition({0, 5, 0});
    Wait(0.5f);
    EXPECT_THAT(child.LocalPosition(), Near({1, 0, 0}));
    EXPECT_THAT(child.Position(), Near({1, 5, 0}));
}

TEST_F(Gliding, StoppingLeavesTheObjectWhereItIs) {
    TransformExtensions::MoveTo(mover, Vec3{10, 0, 0}, 1);
    Wait(0.5f);
    TransformExtensions::StopMovement(mover);
    const Vec3 stopped = mover.Position();
    Wait(1);
    EXPECT_THAT(mover.Position(), Near(stopped));
    // Without this the test would also pass for an object that had never moved.
    EXPECT_GT(stopped.x, 3);

    Object& still = Engine::CreateObject("Still");
    TransformExtensions::StopMovement(still);
    EXPECT_NE(still.GetComponent<MoveToBehaviour>(), nullptr);
}

TEST_F(Gliding, TheExampleWaitsThenGlidesToItsTargetOrElseToItsPoint) {
    Object& target = Engine::CreateObject("Target");
    target.SetPosition({0, 0, 4});
    auto& toTarget = mover.AddComponent<CubeExample>();
    toTarget.targetTranform = target;
    // Both goals are set on this cube, so ending at (0, 0, 4) rather than (9, 9, 9) shows that the
    // target wins over the point.
    toTarget.targetPosition = {9, 9, 9};
    Object& other = Engine::CreateObject("Other");
    other.AddComponent<CubeExample>().targetPosition = {2, 0, 0};

    Wait(0.9f);
    EXPECT_THAT(mover.Position(), Near({0, 0, 0}));
    // Half of its two seconds along the curve that slows down: seven eighths of the way.
    Wait(1.1f);
    // Two seconds have passed, one of them waiting. Halfway through a cubic slow-down the share
    // covered is 1 - 0.5³ = 0.875, and 0.875 × 4 = 3.5; the tolerance absorbs frame rounding.
    EXPECT_THAT(mover.Position(), Near({0, 0, 3.5f}, 0.05f));
    Wait(1.1f);
    EXPECT_THAT(mover.Position(), Near({0, 0, 4}));
    EXPECT_THAT(other.Position(), Near({2, 0, 0}));
}

struct CountedEasing final : AnyEasing {
    void Advance() override { ++advanced; }
    int advanced = 0;
};

TEST_F(Gliding, TheManagerAdvancesEachRegisteredEasingOnceAFrame) {
    EasingManager& manager = EasingManager::Instacnce();
    EXPECT_EQ(&EasingManager::Instacnce(), &manager);
    EXPECT_EQ(manager.GetObject().Name(), "Easing Manager");

    CountedEasing easing;
    EXPECT_TRUE(manager.AddEasing(easing));
    EXPECT_FALSE(manager.AddEasing(easing));
    Step(3);
    // Three frames give three, not six, so the refused second registration added nothing. The
    // count rises on this local object, so the manager advances it and not a copy.
    EXPECT_EQ(easing.advanced, 3);

    EXPECT_TRUE(manager.RemoveEasing(easing));
    EXPECT_FALSE(manager.RemoveEasing(easing));
    Step();
    EXPECT_EQ(easing.advanced, 3);
}

}  // namespace
}  // namespace Testing
