/*
 * Aims a teleporter from the right hand in a small walled level and records each floor point it
 * reports. The constructor builds solid boxes to hit and a smaller navigation mesh to stand on, so
 * a spot can be solid without being walkable. With a controller, pushing the stick starts aiming
 * and letting it go asks for the jump; with a bare hand, a flat palm and a fist play those parts.
 */
#include "engine/interaction/teleporter.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/test_level.h"
#include "engine/physics/collider.h"
#include "support/user_test.h"

namespace Testing {
namespace {

using enum HandSide;
using testing::ElementsAre;
using testing::IsEmpty;

/// Solid ground all round, of which only 10 m by 10 m can be walked on, and a wall behind the user.
class Teleport : public UserTest {
protected:
    Teleport() {
        // The centre is half the height below zero, which puts the top of the ground at y = 0,
        // level with the mesh.
        Solid({0, -0.5f, 0}, {200, 1, 200});
        Solid({0, 2, -2}, {8, 4, 0.2f});
        Spawn<NavMeshSurface>().mesh = TestLevel{}.Floor(Vec3{0}, 10).Bake();
        teleporter.arc = Spawn<LineRenderer>();
        teleporter.whenTeleport.Subscribe([this](Vec3 floor) { jumps.push_back(floor); });
    }

    void Solid(Vec3 center, Vec3 size) {
        auto& box = Spawn<BoxCollider>();
        box.GetObject().SetLayer(Layer::Named("Solid"));
        box.center = center;
        box.size = size;
    }

    void Stick(float forward) {
        user.Hand(Right).stick = {0, forward};
        // Each stick position gets its own frame; without it a push and a release would merge and
        // no flick would be seen.
        Step();
    }

    void Flick(Vec3 point) {
        Aim(Right, point);
        Stick(1);
        Stick(0);
    }

    Teleporter& teleporter = ForHand<Teleporter>(Right);
    std::vector<Vec3> jumps;
};

TEST_F(Teleport, LandsOnlyOnWalkableFloorOrATarget) {
    // Four refusals: ground beyond the mesh, which ends at 5 m; the wall; mesh hidden behind the
    // wall; and a point high in the air.
    Flick({0, 0, 8});
    Flick({0, 0.2f, -2});
    Flick({0, 0, -4});
    Flick({0, 30, 5});
    EXPECT_THAT(jumps, IsEmpty());

    int selected = 0;
    auto& target = Spawn<TeleportTarget>();
    // The target stands at z = 8, off the mesh, where the same flick failed before. The jump ends
    // at the target's own position, x = 0.3, and not at the aimed x = 0.
    target.GetObject().SetPosition({0.3f, 0, 8});
    target.whenSelect.Subscribe([&] { ++selected; });
    Flick({1, 0, 3});
    Flick({0, 0, 8});
    EXPECT_THAT(jumps, ElementsAre(Near({1, 0, 3}, 0.01f), Near({0.3f, 0, 8})));
    EXPECT_EQ(selected, 1);
}

TEST_F(Teleport, AControllerThatGoesAwayWhileAimingDoesNotJump) {
    Aim(Right, {1, 0, 3});
    Stick(1);
    EXPECT_TRUE(teleporter.arc->Enabled());
    // The stick is still forward when the controller goes, so aiming ends without the release that
    // would cause a jump.
    user.mode = InputMode::Hands;
    Step();
    EXPECT_FALSE(teleporter.arc->Enabled());
    EXPECT_THAT(jumps, IsEmpty());
}

TEST_F(Teleport, AFlatHandAimsAndJumpsOnlyByClosing) {
    user.mode = teleporter.device = InputMode::Hands;
    Aim(Right, {1, 0, 3});
    Shape(Right, HandShape::Paper);
    // Relaxing the palm drops the aim, so the fist a second later has nothing to confirm.
    Shape(Right, HandShape::Open);
    Wait(1);
    Shape(Right, HandShape::Rock);
    EXPECT_THAT(jumps, IsEmpty());

    Shape(Right, HandShape::Paper);
    Shape(Right, HandShape::Rock);
    EXPECT_THAT(jumps, ElementsAre(Near({1, 0, 3}, 0.01f)));
}

}  // namespace
}  // namespace Testing
