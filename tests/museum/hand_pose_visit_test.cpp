/*
 * Drives pose recognition with synthetic bare hands and checks the events that come out. The test
 * writes a shape into the attached device, and Sample turns it into trembling joints. A subscriber
 * notes each pose event as a short string, and the test compares these after every shape.
 */
#include <random>

#include "engine/xr/hand_model.h"
#include "engine/xr/xr_input.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "support/visit.h"

namespace Testing {
namespace {

using namespace Engine;

/// Two bare hands held out in front, each in its shape, every joint trembling by up to 3 mm on
/// each axis, as tracking does.
class TremblingHands final : public XrDevice {
public:
    PerHand<HandShape> shapes{HandShape::Open, HandShape::Open};

    void Sample(DeviceState& state) override {
        constexpr float Tremble = 0.003f;
        std::uniform_real_distribution<float> tremble{-Tremble, Tremble};
        state.head = DeviceState{}.head;
        state.headTracked = true;
        state.mode = InputMode::Hands;
        for (const HandSide side : BothHands) {
            const float x = side == HandSide::Left ? -0.2f : 0.2f;
            const Pose aim{{x, 1.3f, 0.35f}, Euler(15, 0, 0)};
            HandState& hand = state.hands[side];
            hand = {true, ShapeHand(side, shapes[side], aim), aim};
            // The hand was rebuilt from its shape just above, so the noise does not add up from
            // one sample to the next.
            for (Pose& joint : hand.joints.poses) {
                joint.position += Vec3{tremble(random), tremble(random), tremble(random)};
            }
        }
    }

private:
    // A fixed seed repeats the same trembling on each run.
    std::mt19937 random{7};
};

TEST(HandPoseVisit, EachPoseOfEitherHandBeginsOnceAndEndsOnceAndARelaxedHandSaysNothing) {
    Visit visit;
    visit.Play(R"(until "SceneLoaded")");
    auto& hands = Use<XrInput>().Attach<TremblingHands>();
    std::vector<std::string> heard;
    const Object& ear = CreateObject("Ear");
    Game::EventManager::Invoked.Subscribe(&ear, [&](std::string_view id, const auto& data) {
        // The id is checked first because any_cast throws when the data holds another type.
        if (id != Game::PoseEventDispatcher::HandPoseEvent) return;
        const auto& pose = std::any_cast<const Game::PoseEvent&>(data);
        heard.push_back(fmt::format("{}{}{}", pose.handType == HandSide::Left ? "L" : "R",
                                    static_cast<int>(pose.poseType), pose.active ? "+" : "-"));
    });
    visit.Play("wait 2");
    EXPECT_THAT(heard, testing::IsEmpty());

    using enum HandShape;
    // The order matters: index plus one must equal the number of the pose type, so Rock is
    // expected as 1 and Point as 7.
    const std::array shapes{Rock, Scissors, Paper, ThumbsUp, ThumbsDown, Stop, Point};
    for (const HandSide side : BothHands) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            hands.shapes[side] = shapes[i];
            visit.Play("wait 0.6");
            hands.shapes[side] = Open;
            visit.Play("wait 0.9");
            const std::string hand = side == HandSide::Left ? "L" : "R";
            const std::string pose = hand + std::to_string(i + 1);
            // Exactly two events in this order, such as L2+ then L2- for the left Scissors. The
            // other hand stays open, so an event from it would fail here too.
            EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre(pose + "+", pose + "-"));
        }
    }
}

}  // namespace
}  // namespace Testing
