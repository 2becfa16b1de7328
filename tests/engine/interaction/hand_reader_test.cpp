/*
 * Checks that HandReader recognizes poses and grabs steadily on an imperfect hand. TremblingHand
 * blends the joints from one shape to the next, adds noise, passes every frame to the reader and
 * records each change in what it reports. The tests then compare that record with the few changes
 * that a steady reading would give.
 */
#include "engine/interaction/hand_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/xr/hand_model.h"

namespace Engine {
namespace {

/// A hand that moves from shape to shape while every joint trembles by up to 3 mm on each axis.
struct TremblingHand {
    HandSide side;
    HandReader reader{};
    HandShape shape = HandShape::Open;
    // Poses in the order they were entered, including the return to Undefined, so a flicker shows
    // as extra entries.
    std::vector<HandPose> changes{};
    int grabChanges = 0;
    // The fixed seed gives each new hand the same series of random numbers, so a failure can be
    // repeated.
    std::mt19937 random{1};

    // Pinching and grasping count as one state, so passing from one to the other is no change as
    // long as either holds.
    bool Grabbing() const { return reader.Pinching() || reader.Grasping(); }

    // Always reads 400 frames, about 5.6 s at 72 a second. The blend t reaches 1 at frame
    // framesOnTheWay + 1: on the first frame for 0, on frame 21 for 20.
    void MoveTo(HandShape next, int framesOnTheWay = 0) {
        const Pose aim{{0.2f, 1.3f, 0.4f}, Euler(10, 130, 0)};
        const HandJoints from = ShapeHand(side, shape, aim), to = ShapeHand(side, next, aim);
        std::uniform_real_distribution<float> tremble{-0.003f, 0.003f};
        for (int frame = 1; frame <= 400; ++frame) {
            const float t = static_cast<float>(frame) / static_cast<float>(framesOnTheWay + 1);
            HandState hand;
            hand.tracked = true;
            for (std::size_t i = 0; i < HandJointCount; ++i) {
                hand.joints.poses[i] = {Lerp(from.poses[i].position, to.poses[i].position, t) +
                                            Vec3{tremble(random), tremble(random), tremble(random)},
                                        Slerp(from.poses[i].rotation, to.poses[i].rotation, t)};
            }
            // The state is taken before Read so that both kinds of change can be found by
            // comparing it with the state after.
            const HandPose before = reader.CurrentPose();
            const bool grabbed = Grabbing();
            reader.Read(side, hand, 1.0f / 72);
            if (reader.CurrentPose() != before) changes.push_back(reader.CurrentPose());
            grabChanges += grabbed != Grabbing();
        }
        // The next move starts from the shape reached here, so calls in a row make one continuous
        // motion.
        shape = next;
    }
};

TEST(HandReader, EachPoseBeginsOnceAndEndsOnceOnATremblingHand) {
    const std::pair<HandShape, HandPose> poses[] = {{HandShape::Rock, HandPose::Rock},
                                                    {HandShape::Scissors, HandPose::Scissors},
                                                    {HandShape::Paper, HandPose::Paper},
                                                    {HandShape::ThumbsUp, HandPose::ThumbsUp},
                                                    {HandShape::ThumbsDown, HandPose::ThumbsDown},
                                                    {HandShape::Stop, HandPose::Stop},
                                                    {HandShape::Point, HandPose::Point}};
    for (const HandSide side : BothHands) {
        for (const auto& [shape, pose] : poses) {
            TremblingHand hand{side};
            hand.MoveTo(shape, 20);
            hand.MoveTo(HandShape::Open, 20);
            EXPECT_EQ(hand.changes, (std::vector{pose, HandPose::Undefined}))
                << "pose " << static_cast<int>(pose) << ", side " << static_cast<int>(side);
        }
    }
}

TEST(HandReader, ASlowlyClosingHandDoesNotFlicker) {
    for (const HandShape shape : {HandShape::Point, HandShape::Pinch}) {
        TremblingHand hand{HandSide::Left};
        // With 300 frames, over 4 s, the trembling joints linger around the point where the
        // reading changes, which is where flicker would show.
        hand.MoveTo(shape, 300);
        hand.MoveTo(HandShape::Open, 300);
        // Pointing is a pose but no grab, and pinching a grab but no pose. Each 2 is one beginning
        // and one end.
        EXPECT_EQ(hand.changes.size(), shape == HandShape::Point ? 2 : 0);
        EXPECT_EQ(hand.grabChanges, shape == HandShape::Pinch ? 2 : 0);
    }
}

TEST(HandReader, ARelaxedHandDoesNothingAndALostHandLetsGo) {
    for (const HandSide side : BothHands) {
        TremblingHand hand{side};
        // From open to open, so the joints only tremble.
        hand.MoveTo(HandShape::Open);
        EXPECT_TRUE(hand.changes.empty());
        EXPECT_EQ(hand.grabChanges, 0);

        hand.MoveTo(HandShape::Rock);
        EXPECT_TRUE(hand.reader.Grasping());
        // MoveTo marks its hands as tracked; this default state does not, and a single reading of
        // it must end both the pose and the grab.
        hand.reader.Read(side, HandState{}, 1.0f / 72);
        EXPECT_EQ(hand.reader.CurrentPose(), HandPose::Undefined);
        EXPECT_FALSE(hand.Grabbing());
    }
}

}  // namespace
}  // namespace Engine
