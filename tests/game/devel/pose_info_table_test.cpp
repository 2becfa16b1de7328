/*
 * Sends hand pose events through the event manager and checks the lists of poses that the table
 * shows on its two labels. The fixture builds one board with a label for each hand; `Pose` raises
 * an event, and the tests read the labels or the pose lists straight after it, with no frame in
 * between. The board has to be enabled to hear the events.
 */
#include "game/devel/pose_info_table.h"
#include "engine/ui/label.h"
#include "game/events/event_manager.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using enum PoseType;
using enum PlayerHandType;

class PoseInfoTables : public WorldTest {
protected:
    PoseInfoTables() {
        Object& object = board.GetObject();
        // Off while the labels are added, so that the board is switched on again with both in
        // place.
        object.SetActive(false);
        board.leftHandText = object.AddChild("Left").AddComponent<Label>();
        board.rightHandText = object.AddChild("Right").AddComponent<Label>();
        object.SetActive(true);
    }

    static void Pose(PlayerHandType hand, PoseType pose, bool active) {
        EventManager::Invoke(PoseEventDispatcher::HandPoseEvent, PoseEvent{pose, hand, active});
    }

    std::string LeftText() const { return board.leftHandText->Text(); }
    std::string RightText() const { return board.rightHandText->Text(); }

    PoseInfoTable& board = Spawn<PoseInfoTable>();
};

TEST_F(PoseInfoTables, EachHandListsItsPosesOnceInTheOrderTheyBegan) {
    struct Step {
        PlayerHandType hand;
        PoseType pose;
        bool active;
        std::string left;
        std::string right;
    };
    // The rows build on each other, so their order matters. Counting from 0, row 1 begins a pose
    // that is already on and row 4 ends one that never began; neither changes a label.
    const std::vector<Step> steps{
        {Left, Rock, true, "Left Hand:\n\nRock", "Right Hand:\n\n"},
        {Left, Rock, true, "Left Hand:\n\nRock", "Right Hand:\n\n"},
        {Left, ThumbsUp, true, "Left Hand:\n\nRock\nThumbsUp", "Right Hand:\n\n"},
        {Right, Scissors, true, "Left Hand:\n\nRock\nThumbsUp", "Right Hand:\n\nScissors"},
        {Right, Point, false, "Left Hand:\n\nRock\nThumbsUp", "Right Hand:\n\nScissors"},
        {Left, Rock, false, "Left Hand:\n\nThumbsUp", "Right Hand:\n\nScissors"},
        {Left, ThumbsUp, false, "Left Hand:\n\n", "Right Hand:\n\nScissors"},
        {Right, Scissors, false, "Left Hand:\n\n", "Right Hand:\n\n"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        Pose(step.hand, step.pose, step.active);
        EXPECT_EQ(LeftText(), step.left) << "after step " << i;
        EXPECT_EQ(RightText(), step.right) << "after step " << i;
    }
}

TEST_F(PoseInfoTables, OtherEventsAndThoseWhileDisabledChangeNothing) {
    // The first has the right payload under another name, the second the right name with a string
    // as payload.
    EventManager::Invoke("SceneLoaded", PoseEvent{Rock, Left, true});
    EventManager::Invoke(PoseEventDispatcher::HandPoseEvent, std::string{"Rock"});
    EXPECT_TRUE(board.leftHandPoses.empty());

    board.SetEnabled(false);
    Pose(Right, Stop, true);
    EXPECT_TRUE(board.rightHandPoses.empty());

    board.SetEnabled(true);
    Pose(Right, Stop, true);
    EXPECT_EQ(RightText(), "Right Hand:\n\nStop");
}

}  // namespace
}  // namespace Testing
