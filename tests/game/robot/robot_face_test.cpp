/*
 * Checks which cell of the face atlas a robot shows when cells, grimaces, named animations, a
 * timeline track and video signals compete for it. They all act on the one face in the fixture, so
 * a typical test starts one of them, interrupts it with another and reads the resulting cell.
 * Running animations are moved on by simulated time. The track is tested twice, first by calling
 * its mixer by hand with chosen weights, then under a director with a real timeline.
 */
#include "game/robot/robot_face.h"

#include "engine/timeline/director.h"
#include "game/robot/robot_face_player.h"
#include "game/robot/robot_face_track.h"
#include "game/robot/robot_test.h"

namespace Testing {
namespace {

using Robot::FaceGrimace;

class Faces : public RobotTest {
protected:
    Faces() {
        // A loop of two short cells, an animation with unequal durations, and one whose cell list
        // is blank.
        WriteAnimations(
            "Speaking|40,41|50\n"
            "Wink|20,21,22|100,200,300\n"
            "Blank| , |100\n");
        Step();
    }

    /// The track's mixer, given one frame with these weights of its clips.
    void Mix(const Robot::RobotFaceTrack& track, std::vector<float> weights) {
        // The mixer is made on the first call and kept, so that state carries over between frames.
        // Later calls must therefore pass the same track.
        if (!mixer) mixer = track.CreateMixer();
        mixer->ProcessFrame({.time = 0, .weights = weights});
    }

    Robot::RobotCharacter& robot = MakeRobot();
    Robot::RobotFace& face = *robot.RobotFace();
    std::unique_ptr<Engine::Mixer> mixer;
};

TEST_F(Faces, ShowCellsCountedRowByRowFromTheTopLeft) {
    // The atlas has 8 by 8 cells, each 0.125 wide, and offsets count from the bottom. Cell 13 is
    // row 1, column 5, which gives x = 5 / 8 = 0.625 and y = 1 - 2 / 8 = 0.75.
    const std::pair<int, Engine::Vec2> cells[] = {{0, {0, 0.875f}},
                                                  {7, {0.875f, 0.875f}},
                                                  {56, {0, 0}},
                                                  {63, {0.875f, 0}},
                                                  {13, {0.625f, 0.75f}}};
    for (const auto& [cell, offset] : cells) {
        face.SetFaceIndex(cell);
        EXPECT_EQ(face.displayRenderer->FirstMaterial()->baseMapOffset, offset) << cell;
    }
    // Moving the offset on a shared material would change it for its other users too.
    EXPECT_NE(face.displayRenderer->FirstMaterial(), atlas) << "the face shows its own copy";

    const std::pair<FaceGrimace, int> grimaces[] = {
        {FaceGrimace::Default, 5}, {FaceGrimace::Surprise, 18},
        {FaceGrimace::Smile, 0},   {FaceGrimace::SmileEyesClosed, 3},
        {FaceGrimace::Scared, 13}, {FaceGrimace::EyeBlink, 11}};
    for (const auto& [grimace, cell] : grimaces) {
        face.SetFaceGrimace(grimace);
        EXPECT_EQ(Cell(robot), cell) << static_cast<int>(grimace);
    }
    // The loop above ended on the blink, cell 11, which must stay until the default face is asked
    // for.
    face.ConfigureDetaultFaceGrimace(FaceGrimace::Smile);
    EXPECT_EQ(Cell(robot), 11) << "configuring the default face leaves the face shown";
    face.SetDetaultFace();
    EXPECT_EQ(Cell(robot), 0);
}

TEST_F(Faces, AnAnimationWithoutLoopSkipsItsLastFrameForTheDefaultFace) {
    face.PlayFaceAnimation("Wink", false);
    // Collects runs of equal cells. The first count starts at 0 because no frame has passed yet.
    std::vector<std::pair<int, int>> shown{{Cell(robot), 0}};  // Cells and their frames.
    for (int frame = 0; frame < 72; ++frame) {
        Step();
        if (Cell(robot) == shown.back().first) {
            ++shown.back().second;
        } else {
            shown.emplace_back(Cell(robot), 1);
        }
    }
    ASSERT_EQ(shown.size(), 3u) << "frame 22 is never seen";
    EXPECT_EQ(shown[0].first, 20);
    // 100 ms are 0.1 * 72 = 7.2 frames, and the 200 ms of the next cell are 14.4.
    EXPECT_NEAR(shown[0].second, 7, 1);
    EXPECT_EQ(shown[1].first, 21);
    EXPECT_NEAR(shown[1].second, 14, 1);
    EXPECT_EQ(shown[2].first, 5);
}

TEST_F(Faces, ALoopRepeatsUntilACellOrAStopEndsIt) {
    face.PlayFaceAnimation("Speaking", true);
    // At 50 ms a cell, 0.06 s falls in the second cell, and 0.11 s in the first again.
    Wait(0.06f);
    EXPECT_EQ(Cell(robot), 41);
    Wait(0.05f);
    EXPECT_EQ(Cell(robot), 40);
    face.SetFaceGrimace(FaceGrimace::Smile);
    // Time for several cell changes, so a loop that the grimace had not ended would have replaced
    // the smile.
    Wait(0.2f);
    EXPECT_EQ(Cell(robot), 0);

    face.StopFaceAnimation();
    EXPECT_EQ(Cell(robot), 0) << "with nothing running a stop keeps the smile";
    face.PlayFaceAnimation("Speaking", true);
    // Unlike the stop above, this one ends a running animation and so brings back the default
    // face.
    face.StopFaceAnimation();
    EXPECT_EQ(Cell(robot), 5);
}

TEST_F(Faces, NamesAndListsThatCannotPlayStartNothing) {
    face.PlayFaceAnimation("Speaking", true);
    face.PlayFaceAnimation("Nobody", true);
    EXPECT_EQ(Cell(robot), 40) << "an unknown name changes nothing";
    // Two cells with one duration: the explicit lists must match in count, unlike a table line,
    // whose last duration is repeated.
    face.PlayFaceAnimation({1, 2}, {0.1f}, true);
    EXPECT_EQ(Cell(robot), 5) << "lists of different counts stop the animation and start none";
    // Another cell is shown first, so that the change to the default face can be seen.
    face.SetFaceIndex(3);
    for (const bool loop : {false, true}) {
        face.PlayFaceAnimation("Blank", loop);
        Wait(0.2f);
        EXPECT_EQ(Cell(robot), 5) << "an empty animation shows the default face";
    }
}

TEST_F(Faces, TheTimelineTrackOwnsTheFaceAndLeavesARunningAnimationAlone) {
    Robot::RobotFaceTrack track(face);
    // A clip holds an animation name and a cell. The first plays by name, the second shows cell
    // 31, and the third, with neither, stands for the default face.
    track.AddClip({.start = 0, .duration = 1}, {{"Speaking", -1}});
    track.AddClip({.start = 0, .duration = 1}, {{"", 31}});
    track.AddClip({.start = 0, .duration = 1}, {{"", -1}});

    face.PlayFaceAnimation("Wink", true);
    face.PlayFaceAnimation("Speaking", true);
    Wait(0.06f);
    // Speaking has run for 0.06 s and shows its second cell. Had the track started it afresh, cell
    // 40 would show.
    Mix(track, {0.5f, 0.5f, 0});
    EXPECT_EQ(Cell(robot), 41) << "the earlier clip wins a tie, and Speaking runs on";
    // The second and third clips tie, and the earlier of them wins again.
    Mix(track, {0.4f, 0.5f, 0.5f});
    EXPECT_EQ(Cell(robot), 31);
    // A cell set from outside lasts until the track's next frame, which puts its own choice back.
    face.SetFaceIndex(18);
    Mix(track, {0, 0, 1});
    EXPECT_EQ(Cell(robot), 5) << "a negative cell is the default face";
    face.SetFaceIndex(18);
    Mix(track, {0, 0, 0});
    EXPECT_EQ(Cell(robot), 5) << "between clips too";
    // Speaking was ended by the cells shown since, so now it does start from its first cell.
    Mix(track, {1, 0, 0});
    EXPECT_EQ(Cell(robot), 40);
}

TEST_F(Faces, VideoSignalsSwitchTheScreenAndAnyCellSwitchesItBack) {
    face.SetFaceIndex(3);
    Robot::RobotSignals::InvokeSignal(Robot::RobotFacePlayer::RobotFacePlayerFramesReady);
    EXPECT_EQ(face.displayRenderer->FirstMaterial(), video);
    // Choosing a cell must bring back the atlas material as well as set the offset, or the video
    // would stay on the screen.
    face.SetFaceGrimace(FaceGrimace::Scared);
    EXPECT_EQ(Cell(robot), 13);

    Robot::RobotSignals::InvokeSignal(Robot::RobotFacePlayer::RobotFacePlayerFramesReady);
    Robot::RobotSignals::InvokeSignal("Elsewhere.Anything");
    // The helper gives -1 while the video's material is shown, so the unrelated signal has changed
    // nothing.
    EXPECT_EQ(Cell(robot), -1);
    Robot::RobotSignals::InvokeSignal(Robot::RobotFacePlayer::RobotFacePlayerPlayebackCompleted);
    // The end of the video leads to the default face and not back to cell 13, shown before it.
    EXPECT_EQ(Cell(robot), 5);
}

TEST_F(Faces, AFacePlayerWithoutAVideoPlayerWarnsAndLeavesTheFaceAlone) {
    auto& player = Engine::CreateObject("Screen").AddComponent<Robot::RobotFacePlayer>();
    EXPECT_THAT(log.problems, ::testing::ElementsAre(::testing::HasSubstr("'Screen' has no")));
    // With no video player both calls must do nothing, and the wait would reveal a late change of
    // the face.
    player.PlayStreamingAssetVideo("robot_wakes.mp4", false);
    player.Stop();
    Wait(0.5f);
    EXPECT_EQ(Cell(robot), 5);
}

// Played by a director, the track follows the timeline's clock: the stronger clip of a cross-fade
// wins, the default face holds between clips, and once the director stops the face is free again.
TEST_F(Faces, ADirectorPlaysTheTrackAlongItsTimeline) {
    auto timeline = std::make_shared<Engine::Timeline>();
    auto& track = timeline->AddTrack<Robot::RobotFaceTrack>(face);
    track.AddClip({.start = 0, .duration = 1}, {{"", 31}});
    // Overlaps the first clip from 0.8 s to 1 s, so the checks at 0.85 s and 0.95 s lie on either
    // side of the middle of the cross-fade.
    track.AddClip({.start = 0.8, .duration = 1}, {{"Speaking", -1}});
    track.AddClip({.start = 2.5, .duration = 0.5}, {{"", 14}});
    auto& director = Engine::CreateObject("Director").AddComponent<Engine::Director>();
    director.timeline = timeline;
    director.Play();

    Wait(0.5f);
    EXPECT_EQ(Cell(robot), 31);
    Wait(0.35f);
    EXPECT_EQ(Cell(robot), 31) << "early in the cross-fade the first clip is stronger";
    Wait(0.1f);
    EXPECT_EQ(Cell(robot), 40) << "then the second";
    face.SetFaceIndex(18);
    // Reaches 1.95 s, after the second clip's end at 1.8 s and before the third starts at 2.5 s.
    // The cell set just before has been overruled.
    Wait(1);
    EXPECT_EQ(Cell(robot), 5) << "between clips";
    Wait(0.75f);
    EXPECT_EQ(Cell(robot), 14);
    // Reaches 3.2 s, past the timeline's end at 3 s.
    Wait(0.5f);
    EXPECT_FALSE(director.IsPlaying());
    // The same call was overruled while the director played; now the cell must stay.
    face.SetFaceIndex(18);
    Wait(0.1f);
    EXPECT_EQ(Cell(robot), 18);
}

}  // namespace
}  // namespace Testing
