/*
 * Plays a user's hands against grabbable cubes, ray panels and poke panels, and checks both where
 * objects end up and which pointer events were raised. Cube and Panel spawn a target wired to a
 * pointable element and pass that element to Listen, which appends event names to a shared list.
 * Heard takes the list and leaves it empty, so each expectation covers what was raised since the
 * last call. Input helpers change the simulated user, and the interactors on the hands react as
 * the world steps.
 */
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grab_interactor.h"
#include "engine/interaction/grabbable.h"
#include "engine/interaction/poke_interactor.h"
#include "engine/interaction/ray_interactor.h"
#include "engine/interaction/surface_interactable.h"
#include "engine/physics/collider.h"
#include "support/user_test.h"

namespace Testing {
namespace {

using enum HandSide;
using testing::ElementsAre;
using testing::IsEmpty;

class Interactors : public UserTest {
protected:
    /// Writes down everything but the moves.
    void Listen(PointableElement& element) {
        // The world ends after this fixture's members, and its last events still arrive.
        element.whenPointerEventRaised.Subscribe([heard = events](const PointableEvent& event) {
            // The lambda owns a share of the list, so an event raised after the fixture's members
            // are gone still has somewhere to go.
            if (event.type != PointableEventType::Move) heard->emplace_back(NameOf(event.type));
        });
    }
    // Exchanging for an empty list starts the next check afresh; a call whose result is dropped
    // simply forgets what came before.
    std::vector<std::string> Heard() { return std::exchange(*events, {}); }

    // Both kinds of interactable feed the same grabbable, so a controller and a bare hand move the
    // same cube and their events land in one list.
    Grabbable& Cube(Vec3 position) {
        auto& grabbable = Spawn<Grabbable>();
        Object& cube = grabbable.GetObject();
        cube.SetPosition(position);
        cube.AddComponent<BoxCollider>().size = Vec3{0.1f};
        cube.AddComponent<GrabInteractable>().pointableElement = grabbable;
        cube.AddComponent<HandGrabInteractable>().pointableElement = grabbable;
        Listen(grabbable);
        return grabbable;
    }

    template <typename Kind>
    Kind& Panel(Vec3 position) {
        Kind& panel = Spawn<Kind>();
        panel.GetObject().SetPosition(position);
        panel.GetObject().SetLocalScale({0.4f, 0.3f, 1});
        panel.pointableElement = Spawn<PointableElement>();
        Listen(*panel.pointableElement);
        return panel;
    }

    static constexpr Vec3 Here{0, 1.2f, 0.5f};
    static constexpr Vec3 There{0.4f, 1.5f, 0.3f};
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
};

TEST_F(Interactors, TheNearestBodyIsCarriedByGripPinchAndPalm) {
    ForHand<GrabInteractor>(Right);
    ForHand<HandGrabInteractor>(Right);
    // Open stands for the controller round, in which the grip alone does the grabbing; the other
    // two rounds grab with a bare hand.
    for (const HandShape shape : {HandShape::Open, HandShape::Pinch, HandShape::Rock}) {
        user.mode = shape == HandShape::Open ? InputMode::Controllers : InputMode::Hands;
        // Sets both inputs at once. In the controller round shape is Open, so the hand shape stays
        // the same whether held or not.
        const auto hold = [&](bool held) {
            Button(Right, ControllerButton::Grip, held);
            Shape(Right, held ? shape : HandShape::Open);
        };
        // The farther cube is made first, so creation order cannot explain the choice. The centres
        // are 0.11 m apart and the sides 0.1 m, so the hand is inside the nearer cube and 0.06 m
        // from the other.
        Object& farther = Cube(Here + Vec3{0, 0, 0.11f}).GetObject();
        Object& nearer = Cube(Here).GetObject();
        Reach(Right, Here);
        hold(true);
        Reach(Right, There);
        // Letting go before the hand returns is what leaves the cube at There.
        hold(false);
        Reach(Right, Here);
        EXPECT_THAT(nearer.Position(), Near(There, 0.01f));
        EXPECT_THAT(farther.Position(), Near(Here + Vec3{0, 0, 0.11f}));
        // Both cubes must go, or the next round would find leftovers within reach.
        Destroy(nearer);
        Destroy(farther);
    }
}

TEST_F(Interactors, AGripThatClosedElsewhereOrWasForcedOpenTakesNothing) {
    ForHand<GrabInteractor>(Right);
    Grabbable& cube = Cube(Here);
    // The grip closes before the hand arrives, so the cube is hovered but not selected: a grab
    // needs the press to happen within reach.
    Button(Right, ControllerButton::Grip, true);
    Reach(Right, Here);
    EXPECT_THAT(Heard(), ElementsAre("Hover"));

    Button(Right, ControllerButton::Grip, false);
    Button(Right, ControllerButton::Grip, true);
    // The grip is still down here. Moving away afterwards must neither select the cube again nor
    // drag it along.
    cube.GetObject().GetComponent<GrabInteractable>()->ForceRelease();
    Reach(Right, There);
    EXPECT_THAT(Heard(), ElementsAre("Select", "Unselect", "Unhover"));
    EXPECT_THAT(cube.GetObject().Position(), Near(Here));
}

TEST_F(Interactors, ASecondHandTakesOverAndALostControllerCancels) {
    Grabbable& cube = Cube(Here);
    for (const HandSide side : BothHands) {
        ForHand<GrabInteractor>(side);
        Reach(side, Here);
        Button(side, ControllerButton::Grip, true);
    }
    // The second hand selects before the first one is unselected, so the cube passes over without
    // a moment in which nobody holds it.
    EXPECT_THAT(Heard(), ElementsAre("Hover", "Select", "Hover", "Select", "Unselect"));
    Button(Left, ControllerButton::Grip, false);
    Reach(Right, There);
    EXPECT_THAT(cube.GetObject().Position(), Near(There, 0.01f));

    // Drops the events of the first hand's release and of the carrying, so the next list belongs
    // to the hand that still holds the cube.
    Heard();
    // Changing the input mode takes the controller away in mid-grab, which ends in Cancel where an
    // opened grip gives Unselect.
    user.mode = InputMode::Hands;
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Cancel", "Unhover"));
    EXPECT_FALSE(cube.Held());
}

TEST_F(Interactors, EitherSideMayEndInMidGrab) {
    auto& hand = ForHand<GrabInteractor>(Right);
    Reach(Right, Here);
    // The cube is destroyed in the first round and the hand in the second, since the first round
    // still needs the hand afterwards.
    for (const bool handEnds : {false, true}) {
        Object& cube = Cube(Here).GetObject();
        // The grip is still down from the previous round, and a new grab needs a new press.
        Button(Right, ControllerButton::Grip, false);
        Button(Right, ControllerButton::Grip, true);
        Destroy(handEnds ? hand.GetObject() : cube);
        Step(2);
        EXPECT_THAT(Heard(), ElementsAre("Hover", "Select", "Cancel", "Unhover"));
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Interactors, ARayMeetsTheNearestFrontAndKeepsItWhileDragging) {
    ForHand<RayInteractor>(Right);
    const auto& behind = Panel<RayInteractable>({0, 1.2f, 2.1f});
    const auto& front = Panel<RayInteractable>({0, 1.2f, 2});
    // This panel is nearest to the user but turned round, so the ray meets its back and goes on to
    // the one at 2 m.
    Panel<RayInteractable>({0, 1.2f, 1.9f}).GetObject().SetRotation(Yaw(180));
    Aim(Right, {0, 1.2f, 2});
    EXPECT_EQ(front.State(), InteractableState::Hover);
    EXPECT_EQ(behind.State(), InteractableState::Normal);

    Button(Right, ControllerButton::Trigger, true);
    // A metre to the side is well off the panel, yet it stays selected for as long as the trigger
    // is down.
    Aim(Right, {1, 1.2f, 2});
    EXPECT_EQ(front.State(), InteractableState::Select);
    Button(Right, ControllerButton::Trigger, false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Hover", "Select", "Unselect", "Unhover"));
}

TEST_F(Interactors, AFingerPressesOnlyFromTheFrontAndCancelsByPushingThrough) {
    user.mode = InputMode::Hands;
    ForHand<PokeInteractor>(Right);
    Panel<PokeInteractable>(Here);
    Shape(Right, HandShape::Point);
    // The finger goes to the panel and comes back within the wait, which is why the list runs
    // through to Unhover.
    user.Reach(Right, At(Here), Axis::Forward);
    Wait(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("Hover", "Select", "Unselect", "Unhover"));

    // Ending 0.35 m behind the panel turns the press into a Cancel, so pushing through does not
    // count as a click.
    user.Reach(Right, At(Here + Vec3{0, 0, 0.35f}), Axis::Forward);
    Wait(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("Hover", "Select", "Cancel", "Unhover"));

    // This reach stops 0.2 m in front. Hovering is left open and just the absence of a press is
    // checked.
    user.Reach(Right, At(Here - Vec3{0, 0, 0.2f}), Axis::Forward);
    Wait(0.6f);
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("Select")));
}

}  // namespace
}  // namespace Testing
