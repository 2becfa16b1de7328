/*
 * Feeds well-formed and malformed lines to the face animation table and checks which become
 * animations, with which cells and durations. A second test writes no table at all and checks that
 * the robot's face still works without it.
 */
#include "game/robot/face_animation.h"

#include "game/robot/robot_test.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

using FaceAnimationTable = RobotTest;

TEST_F(FaceAnimationTable, ReadsEachGoodLineOnceAndSkipsTheRest) {
    WriteAnimations(
        "# name | cells | milliseconds\r\n"
        "\r\n"
        "  Blink | 20, 21 ,22 | 80,120  \r\n"
        "Blink|1|10\n"
        "Signed| +7 , -2 |+30\n"
        "Bare|4,5| , \n"
        "Blank| , |100\n"
        "Broken|1,x|100\n"
        "Huge|1|99999999999\n"
        "Extra|1|2|3\n"
        "Short|1\n");
    const auto& table = Engine::Use<Robot::FaceAnimations>();

    const Robot::FaceAnimation* blink = table.Find("Blink");
    ASSERT_TRUE(blink);
    EXPECT_THAT(blink->frames, ElementsAre(20, 21, 22)) << "the first line of a name wins";
    // Milliseconds become seconds, and the last duration given is repeated for the cells left
    // over: 80,120 for three cells gives 0.08, 0.12, 0.12.
    EXPECT_THAT(blink->framesDuration, Pointwise(FloatEq(), {0.08f, 0.12f, 0.12f}));
    ASSERT_TRUE(table.Find("Signed"));
    EXPECT_THAT(table.Find("Signed")->frames, ElementsAre(7, -2));
    EXPECT_THAT(table.Find("Signed")->framesDuration, Pointwise(FloatEq(), {0.03f, 0.03f}));
    ASSERT_TRUE(table.Find("Bare"));
    // Blank entries are dropped, and with no duration left each cell gets 0.1 s.
    EXPECT_THAT(table.Find("Bare")->framesDuration, Pointwise(FloatEq(), {0.1f, 0.1f}));
    ASSERT_TRUE(table.Find("Blank"));
    // A list of blanks is still a good line: the name is found, with no cells.
    EXPECT_TRUE(table.Find("Blank")->frames.empty());
    // In turn: a cell that is no number, a duration too large for a 32-bit integer, a field too
    // many and one too few. Names are case-sensitive, and the comment line makes no entry.
    for (const char* skipped : {"Broken", "Huge", "Extra", "Short", "blink", "#"}) {
        EXPECT_FALSE(table.Find(skipped)) << skipped;
    }
}

TEST_F(FaceAnimationTable, AMissingResourceLeavesAnEmptyTableAndTheFaceWorking) {
    Robot::RobotCharacter& robot = MakeRobot();
    Step();
    EXPECT_EQ(Cell(robot), 5);
    robot.RobotFace()->PlayFaceAnimation("Speaking", true);
    EXPECT_EQ(Cell(robot), 5);
    // Grimaces do not depend on the table, so they work when named animations cannot.
    robot.RobotFace()->SetFaceGrimace(Robot::FaceGrimace::Scared);
    EXPECT_EQ(Cell(robot), 13);
    EXPECT_FALSE(Engine::Use<Robot::FaceAnimations>().Find("Speaking"));
    // The missing resource is reported once, although the table was asked more than once.
    EXPECT_THAT(log.problems, ElementsAre(::testing::HasSubstr("robot_face_animations")));
}

}  // namespace
}  // namespace Testing
