/*
 * Plays a turbine game through simulated controllers or bare hands and checks what becomes of a
 * piece when a hold begins, passes to the other hand, or ends. A held piece shows its graphics on
 * a follower object. From there it snaps into its home while still in a hand, or flies back to its
 * resting place for a second, during which it cannot be grabbed. The later tests cut holds and
 * flights short, by a new game, lost tracking or destroyed objects, and look for leftovers.
 */
#include "assembly_test.h"

namespace Testing {
namespace {

using enum HandSide;
using testing::IsEmpty;

class PieceGrab : public AssemblyTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one begins with its own turbine game.
    PieceGrab() { StartTurbine(); }

    /// On the follower while held, on the piece otherwise.
    static bool RidesFollower(const GameModelPiece& piece) {
        // Compares addresses, so only the piece's own follower counts as the parent, not another
        // piece's.
        return piece.InteractiveGraphics()->Parent() == &piece.PieceFollower()->GetObject();
    }
    /// The piece is loose at rest, with nothing of a hold left on it.
    void ExpectRestingLoose(int index) {
        const GameModelPiece& piece = Piece(index);
        EXPECT_THAT(piece.GetObject().Position(), Near(Resting(index)));
        EXPECT_FALSE(piece.Selected());
        EXPECT_FALSE(piece.Placed());
        EXPECT_FALSE(RidesFollower(piece));
        EXPECT_TRUE(Grabbable(piece));
        // The hold is known in two places, the piece and its Grabbable component, and both must
        // have let go.
        EXPECT_FALSE(piece.GetObject().GetComponent<Engine::Grabbable>()->Held());
    }
    // Also false when that side has no interactor, so a false result proves that there is no hold,
    // not that the hand still exists.
    static bool Holds(HandSide side) {
        for (GrabInteractor* hand : FindAll<GrabInteractor>()) {
            if (hand->side == side && hand->Selecting()) return true;
        }
        return false;
    }
};

TEST_F(PieceGrab, ADroppedPieceFliesBackInASecondAndCannotBeTakenOnTheWay) {
    GameModelPiece& piece = Piece(0);
    Take(Right, piece);
    EXPECT_TRUE(piece.Selected());
    EXPECT_TRUE(RidesFollower(piece));
    // Around the home and out beyond it, so that the way back passes right through it.
    const Vec3 home = Home(piece);
    // The point lies on the line from the resting place through the home, 0.35 past it, so a
    // straight flight back must cross the home.
    const Vec3 beyond = home + 0.35f * glm::normalize(home - Resting(0));
    // Goes over the top first, since moving straight to the far point would carry the held piece
    // through its home, where it would snap in.
    Reach(Right, home + Vec3{0, 0.6f, 0});
    Reach(Right, beyond);
    EXPECT_FALSE(piece.Placed()) << "0.35 from home is too far to snap";
    Drop(Right);
    EXPECT_FALSE(RidesFollower(piece));
    EXPECT_FALSE(Grabbable(piece));
    // The hand has not moved since the drop, so this grip closes on a piece that has only just
    // begun its flight.
    Button(Right, ControllerButton::Grip, true);
    EXPECT_FALSE(piece.Selected()) << "the hand is on it, but nothing takes a piece in flight";
    Drop(Right);
    // Half of the one-second flight: still not grabbable, and not placed either. The second half
    // below brings it to rest.
    Wait(0.5f);
    EXPECT_FALSE(Grabbable(piece));
    EXPECT_FALSE(piece.Placed()) << "its way back crossed its home";
    Wait(0.5f);
    ExpectRestingLoose(0);
    EXPECT_EQ(heard.assembled, 0);
}

TEST_F(PieceGrab, ABareHandTakesAPieceByAPinchOrInThePalm) {
    user.mode = InputMode::Hands;
    ForHand<HandGrabInteractor>(Right);
    // Each shape gets a piece of its own, 0 for the pinch and 2 for the palm, because the first is
    // already placed when the second turn starts.
    for (const HandShape shape : {HandShape::Pinch, HandShape::Rock}) {
        GameModelPiece& piece = Piece(shape == HandShape::Pinch ? 0 : 2);
        Reach(Right, piece.GetObject().Position());
        Shape(Right, shape);
        EXPECT_TRUE(piece.Selected());
        Reach(Right, Home(piece));
        EXPECT_TRUE(piece.Placed());
        // Opens the hand before the next turn, so that the next shape closes anew on its piece.
        Shape(Right, HandShape::Open);
    }
}

TEST_F(PieceGrab, APiecePassedToTheOtherHandStaysInIt) {
    GameModelPiece& piece = Piece(1);
    Take(Right, piece);
    // The right grip is still closed here, so the left hand takes over a held piece rather than a
    // loose one.
    Take(Left, piece);
    EXPECT_TRUE(piece.Selected());
    EXPECT_TRUE(RidesFollower(piece));
    EXPECT_TRUE(Holds(Left));
    EXPECT_FALSE(Holds(Right));

    const Vec3 aside = Resting(1) + Vec3{0, 0.4f, 0};
    Reach(Left, aside);
    // Opening the hand that gave the piece away must not end the hold of the one that has it.
    // Otherwise the piece would fly back instead of staying at the raised point.
    Drop(Right);
    EXPECT_THAT(piece.GetObject().Position(), Near(aside, 0.01f)) << "it went with the left hand";
    EXPECT_TRUE(piece.Selected());
    Reach(Left, Home(piece));
    EXPECT_TRUE(piece.Placed());
    // Snapping in ends the hold by itself, while the left grip is still closed.
    EXPECT_FALSE(Holds(Left));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(PieceGrab, ANewGameInMidGrabOrMidFlightLeavesEveryPieceClean) {
    Take(Right, Piece(0));
    Reach(Right, Resting(0) + Vec3{0, 0.3f, 0});
    Drop(Left);
    Take(Left, Piece(2));
    Drop(Left);  // piece 2 now flies back
    // At this moment piece 0 is in the right hand and piece 2 is in flight, so the change of model
    // has to end both a hold and a flight.
    Controller().StartNewGame("dam");
    EXPECT_FALSE(Turbine().GetObject().ActiveSelf());
    EXPECT_FALSE(Holds(Right));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Piece(i).Selected()) << i;
        EXPECT_FALSE(RidesFollower(Piece(i))) << i;
        // Compared in local space with the position the piece has in the composed model, which
        // must be restored even though the model is now switched off.
        EXPECT_THAT(Piece(i).GetObject().LocalPosition(), Near(Piece(i).composedLocalPosition));
    }

    // Started again while its pieces are on their way out.
    Controller().StartNewGame("turbine");
    // Late enough for the pieces to have left the model, so the restart interrupts their flights.
    Wait(2.2f);
    Controller().StartNewGame("turbine");
    // A flight left over from the first start would be 4.15 s old now (2.2 + 1.95) and would have
    // moved its piece, while the new game's pieces have yet to leave.
    Wait(1.95f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Piece(i).Placed()) << "no flight of the last game";
    // Waits out the remainder, so that the time since the second start comes to AllLanded.
    Wait(AllLanded - 1.95f);
    for (int i = 0; i < 3; ++i) ExpectRestingLoose(i);
    EXPECT_EQ(Area().PieceGameTables().size(), 3u);
    EXPECT_EQ(FindAll<GameTable>().size(), 4u) << "no table of the games cut short stands";
    // Inactive followers are counted too, so the five include those of pieces outside the
    // turbine's three.
    EXPECT_EQ(FindAll<GameModelPieceFollower>(Include::Inactive).size(), 5u) << "one a piece";
    // The right grip has been closed since the start of the test and must open before it can take
    // a piece again.
    Drop(Right);
    PutHome(Piece(0));
    EXPECT_TRUE(Piece(0).Placed());
}

// Each case ends the hold by other means than opening the grip. The cases share one game, so each
// must leave piece 0 at rest and the right hand usable for the next.
TEST_F(PieceGrab, AHoldThatEndsWithoutLettingGoSendsThePieceBack) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases{
        {"tracking lost", [this] { user.mode = InputMode::Hands; }},
        {"the hand gone",
         [] {
             for (GrabInteractor* hand : FindAll<GrabInteractor>()) {
                 if (hand->side == Right) Destroy(hand->GetObject());
             }
         }},
        {"the model switched off and on",
         [this] {
             // Off and on again within one frame: the hold must end although the model is active
             // by the next step.
             Turbine().GetObject().SetActive(false);
             Turbine().GetObject().SetActive(true);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Take(Right, Piece(0));
        Reach(Right, Home(Piece(0)) + Vec3{0, 0.25f, 0});
        each.end();
        Step();
        EXPECT_FALSE(Piece(0).Selected());
        EXPECT_FALSE(RidesFollower(Piece(0)));
        // Brings the hand to the home after the hold has ended. The piece must not follow it there
        // and snap in.
        Reach(Right, Home(Piece(0)));
        EXPECT_FALSE(Piece(0).Placed()) << "it snaps only in a hand";
        Wait(1);
        ExpectRestingLoose(0);

        // Undoes whatever the case did: controllers are back in use and the grip is open. Only the
        // case that destroyed the right hand leaves fewer than two interactors, and it gets a new
        // one.
        user.mode = InputMode::Controllers;
        Drop(Right);
        if (FindAll<GrabInteractor>().size() < 2) ForHand<GrabInteractor>(Right);
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

/// A user whose bare hands drop out of tracking when told to, as a headset reports a hand that it
/// has lost sight of.
class LosingSight final : public XrDevice {
public:
    ScriptDevice user;
    PerHand<bool> lost;

    void Sample(DeviceState& state) override {
        // The script fills in the state first and the loss is applied on top. In the other order
        // the script's own tracking would overwrite it.
        user.Sample(state);
        for (const HandSide side : BothHands) {
            if (lost[side]) state.hands[side].tracked = false;
        }
    }
};

TEST_F(PieceGrab, ABareHandLostFromSightLetsGoAndTakesAgainOnlyWithAFreshPinch) {
    auto& device = Use<XrInput>().Attach<LosingSight>();
    device.user.mode = InputMode::Hands;
    const auto& hand = ForHand<HandGrabInteractor>(Right);
    // Drives the user inside the wrapper, and waits slightly longer than a reach takes, so the
    // hand has arrived when the next check runs.
    const auto reach = [&](Vec3 point) {
        device.user.Reach(Right, At(point));
        Wait(ScriptDevice::ReachTime + 0.05f);
    };
    const auto shape = [&](HandShape taken) {
        device.user.Hand(Right).shape = taken;
        Wait(0.15f);
    };
    GameModelPiece& piece = Piece(0);
    reach(piece.GetObject().Position());
    shape(HandShape::Pinch);
    ASSERT_TRUE(piece.Selected());
    reach(Home(piece) + Vec3{0, 0.25f, 0});

    // The scripted pinch stays closed throughout. Only the tracking goes, and one frame of that
    // must end the hold.
    device.lost[Right] = true;
    Step();
    EXPECT_FALSE(hand.Selecting());
    EXPECT_FALSE(piece.Selected());
    EXPECT_FALSE(RidesFollower(piece));
    Wait(1);
    ExpectRestingLoose(0);

    // Seen again on the piece with the pinch still closed, it holds nothing until it closes anew.
    device.lost[Right] = false;
    reach(piece.GetObject().Position());
    EXPECT_FALSE(piece.Selected());
    // Opening and closing gives the fresh pinch that the hand needs. Merely being seen again with
    // closed fingers did not count as one.
    shape(HandShape::Open);
    shape(HandShape::Pinch);
    EXPECT_TRUE(piece.Selected());
    reach(Home(piece));
    EXPECT_TRUE(piece.Placed());
    EXPECT_FALSE(hand.Selecting());
    EXPECT_EQ(heard.assembled, 0);
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(PieceGrab, APieceOrItsRoomDestroyedInHandLeavesNoHoldAndNoCompanions) {
    Take(Right, Piece(0));
    Destroy(Piece(0).GetObject());
    // The checks come a frame later, so that the destruction has run its course.
    Step();
    EXPECT_FALSE(Holds(Right));
    // The piece's companions are children of the model, not of the piece, so they would not
    // disappear merely by being below it.
    EXPECT_EQ(Turbine().GetObject().FindChild("Blade_Follower"), nullptr);
    EXPECT_EQ(Turbine().GetObject().FindChild("Blade_Target"), nullptr);

    Take(Right, Piece(1));
    // Destroys the parent of the controller's object, and with it the whole room, while a piece is
    // in the hand.
    Destroy(*Find<GameController>()->GetObject().Parent());
    Step(2);
    EXPECT_FALSE(Holds(Right));
    EXPECT_TRUE(FindAll<GameModelPieceFollower>(Include::Inactive).empty());
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
}  // namespace Testing
