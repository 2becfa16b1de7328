/*
 * Checks that a held cube can be forced out of the hand and that it logs pointer events while
 * enabled. The fixture builds a cube that both controllers and bare hands can grab, and the tests
 * move simulated hands to it and away again.
 */
#include "game/devel/grabbable_cube.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grab_interactor.h"
#include "engine/interaction/grabbable.h"
#include "engine/physics/collider.h"
#include "support/user_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum HandSide;
using testing::Contains;

class GrabbableCubes : public UserTest {
protected:
    GrabbableCubes() {
        Object& object = cube.GetObject();
        // Switched off while the parts are added and switched on last, so the object goes live
        // with its references already set.
        object.SetActive(false);
        object.SetPosition(Here);
        auto& grabbable = object.AddComponent<Grabbable>();
        cube.grabbable = grabbable;
        Object& body = object.AddChild("Body");
        body.AddComponent<BoxCollider>().size = Vec3{0.1f};
        // Both interactables lead to the same grabbable, so Held() answers for a controller and
        // for a bare hand alike.
        body.AddComponent<GrabInteractable>().pointableElement = grabbable;
        body.AddComponent<HandGrabInteractable>().pointableElement = grabbable;
        object.SetActive(true);
    }

    bool Held() const { return cube.GetObject().GetComponent<Grabbable>()->Held(); }

    static constexpr Vec3 Here{0, 1.2f, 0.5f};
    // About 0.54 away from Here, far outside the box of 0.1, so a cube that was still held would
    // clearly have moved.
    static constexpr Vec3 There{0.4f, 1.5f, 0.3f};
    GrabbableCube& cube = Spawn<GrabbableCube>();
};

TEST_F(GrabbableCubes, ForceDropFreesItFromControllersAndBareHands) {
    ForHand<GrabInteractor>(Right);
    ForHand<HandGrabInteractor>(Left);
    Reach(Right, Here);
    Button(Right, ControllerButton::Grip, true);
    EXPECT_TRUE(Held());
    cube.ForceDrop();
    // Grip is still down during this move, so the cube staying at Here shows that the drop holds
    // without the button being released.
    Reach(Right, There);
    EXPECT_FALSE(Held());
    EXPECT_THAT(cube.GetObject().Position(), Near(Here));
    // Let go before the switch to bare hands, so the second half starts with no button held.
    Button(Right, ControllerButton::Grip, false);

    user.mode = InputMode::Hands;
    Reach(Left, Here);
    Shape(Left, HandShape::Pinch);
    EXPECT_TRUE(Held());
    cube.ForceDrop();
    Reach(Left, There);
    EXPECT_FALSE(Held());
    EXPECT_THAT(cube.GetObject().Position(), Near(Here));
}

TEST_F(GrabbableCubes, LogsThePointerEventsOnlyWhileEnabled) {
    ForHand<GrabInteractor>(Right);
    Reach(Right, Here);
    Button(Right, ControllerButton::Grip, true);
    EXPECT_THAT(log.lines, Contains("GrabbableOnWhenPointerEventRaised: Hover"));
    EXPECT_THAT(log.lines, Contains("GrabbableOnWhenPointerEventRaised: Select"));

    cube.SetEnabled(false);
    // Cleared after disabling, so the check covers just the release that follows.
    log.lines.clear();
    Button(Right, ControllerButton::Grip, false);
    EXPECT_THAT(log.lines, testing::Not(Contains(testing::HasSubstr("GrabbableOn"))));
}

TEST_F(GrabbableCubes, ForceDropWithNothingHeldOrNoInteractablesIsHarmless) {
    cube.ForceDrop();
    // The first child is the body that carries both interactables. The frame after it lets the
    // removal finish before the second drop.
    Destroy(*cube.GetObject().Children().front());
    Step();
    cube.ForceDrop();
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
}  // namespace Testing
