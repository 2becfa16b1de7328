/*
 * Sets up head, controllers and hands in the test runtime and checks what the engine makes of them
 * after a step. Values go in through the runtime's headset in OpenXR's terms and come out of the
 * device state in the engine's own. What a session settles at its start is set before connecting;
 * inputs may change between steps.
 */
#include "engine/interaction/hand_reader.h"
#include "engine/xr/hand_model.h"
#include "headset_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Our left-handed +z-forward pose in OpenXR's right-handed, -z-forward terms.
XrPosef ToOpenXr(const Pose& pose) {
    const auto& [place, turn] = pose;
    // Mirroring z negates z of the place, but x and y of the turn, since a mirrored axis of
    // rotation keeps only its part along the mirror's normal. A quarter turn about y, (0, 0.707,
    // 0, 0.707), becomes (0, -0.707, 0, 0.707). XrPosef takes the turn first, then the place.
    return {{-turn.x, -turn.y, turn.z, turn.w}, {place.x, place.y, -place.z}};
}

class HeadsetInput : public HeadsetTest {
protected:
    TestXr::Hand& right = TestXr::Headset().hands[TestXr::Right];
};

TEST_F(HeadsetInput, ReadsTheTriggerOfEachKindOfController) {
    right.connected = true;
    Connect();
    StepUntilFocused();
    const std::pair<const char*, const char*> profiles[]{
        {"/interaction_profiles/oculus/touch_controller", "trigger/value"},
        {"/interaction_profiles/valve/index_controller", "trigger/value"},
        {"/interaction_profiles/khr/simple_controller", "select/click"},
    };
    // A reference into the live state, so each step below shows through it without asking again.
    const ControllerButtons& buttons = State().controllers.right.buttons;
    for (const auto& [profile, trigger] : profiles) {
        TestXr::Headset().profile = profile;
        right.inputs = {{trigger, 1.0f}};
        Step();
        EXPECT_TRUE(buttons.WentDown(ControllerButton::Trigger)) << profile;

        // Letting go between profiles gives the next one a fresh press; WentDown reports the
        // change, not the holding.
        right.inputs = {};
        Step();
        EXPECT_TRUE(buttons.WentUp(ControllerButton::Trigger)) << profile;
    }
}

TEST_F(HeadsetInput, BringsHeadAndControllerIntoTrackingSpace) {
    // Turned a quarter to the left, to face OpenXR's -x.
    const XrQuaternionf quarterLeft{0, 0.7071068f, 0, 0.7071068f};
    TestXr::Headset().head = {quarterLeft, {0.5f, 1.7f, -2}};
    right.connected = true;
    right.grip = {quarterLeft, {0.2f, 1.1f, -0.3f}};
    right.aim = right.grip;
    Connect();
    StepUntilFocused();
    Step();

    const DeviceState& state = State();
    // Only z changes sign on the way in: -2 becomes 2. Left is -x in both systems, so the forward
    // direction needs no such change.
    EXPECT_NEAR(glm::distance(state.head.position, Vec3(0.5f, 1.7f, 2)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(state.head.Forward(), -Axis::Right), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(state.controllers.right.grip.position, Vec3(0.2f, 1.1f, 0.3f)), 0,
                1e-4f);
    EXPECT_NEAR(glm::distance(state.controllers.right.aim.Forward(), -Axis::Right), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(state.controllers.right.aim.Up(), Axis::Up), 0, 1e-4f);
}

TEST_F(HeadsetInput, AControllerThatGoesAwayLetsGo) {
    right.connected = true;
    right.inputs = {{"trigger/value", 1.0f}, {"squeeze/value", 1.0f}};
    right.thumbstick = {0, 1};
    Connect();
    StepUntilFocused();
    Step();
    const ControllerState& controller = State().controllers.right;
    ASSERT_TRUE(controller.buttons.Held(ControllerButton::Trigger));
    ASSERT_EQ(controller.stick.y, 1);

    // Losing sight of the controller keeps its buttons, while disconnecting releases them. The
    // release must arrive as WentUp, so that whatever was held is let go, and the stick returns to
    // the centre.
    right.tracked = false;
    Step();
    EXPECT_FALSE(controller.tracked);
    EXPECT_TRUE(controller.buttons.Held(ControllerButton::Trigger)) << "only its place is unknown";

    right.connected = false;
    Step();
    EXPECT_FALSE(controller.connected);
    EXPECT_TRUE(controller.buttons.WentUp(ControllerButton::Trigger));
    EXPECT_TRUE(controller.buttons.WentUp(ControllerButton::Grip));
    EXPECT_EQ(controller.stick, Vec2(0));
}

TEST_F(HeadsetInput, RecognisesPosesFromTrackedJoints) {
    const std::pair<HandSide, HandShape> shapes[]{{HandSide::Left, HandShape::Point},
                                                  {HandSide::Right, HandShape::Rock}};
    for (const auto& [side, shape] : shapes) {
        // The hands stand 0.2 to either side and make different shapes, so swapped sides would
        // show up as swapped poses.
        const float across = side == HandSide::Left ? -0.2f : 0.2f;
        const HandJoints joints = ShapeHand(side, shape, {{across, 1.3f, 0.35f}});
        TestXr::Hand& hand = TestXr::Headset().hands[side == HandSide::Left ? 0 : 1];
        hand.jointsTracked = true;
        // OpenXR's joints face the fingertips on either hand.
        for (std::size_t joint = 0; joint < HandJointCount; ++joint) {
            // AlongBone turns the joint to OpenXR's convention while still in engine terms; the
            // change of handedness comes last.
            hand.joints[joint] = ToOpenXr(AlongBone(side, joints.poses[joint]));
        }
    }
    Connect();
    StepUntilFocused();

    PerHand<HandReader> readers;
    // The readers are fed every frame with its duration, and the poses are judged only after
    // twenty readings.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        for (const HandSide side : BothHands) {
            readers[side].Read(side, Use<XrInput>().Hand(side), float(World::FixedFrameTime));
        }
    }
    EXPECT_TRUE(Use<XrInput>().HandsActive());
    EXPECT_EQ(readers.left.CurrentPose(), HandPose::Point);
    EXPECT_EQ(readers.right.CurrentPose(), HandPose::Rock);
}

TEST_F(HeadsetInput, DoesWithoutHandTrackingWhereTheRuntimeHasNone) {
    TestXr::Headset().tracksHands = false;
    // Tracked joints are offered all the same, so the hand stays untracked because of the missing
    // support and not for want of data. Controllers must work regardless.
    TestXr::Headset().hands[TestXr::Left].jointsTracked = true;
    right.connected = true;
    right.inputs = {{"trigger/value", 1.0f}};
    Connect();
    StepUntilFocused();
    Step();
    EXPECT_FALSE(State().hands.left.tracked);
    EXPECT_TRUE(State().controllers.right.buttons.Held(ControllerButton::Trigger));
}

}  // namespace
}  // namespace Testing
