/*
 * Drives the picture panel above a robot through opening, stepping, closing, replacement and the
 * loss of its companions, reading scale, visibility and sprite along the way. Panel, robot and
 * player come from TutorialTest, whose Video helper gives each picture a sprite of its own and one
 * second by default. Expectations placed straight after PlayVideo or Close see the state before
 * the test steps another frame; Wait and Step then move it on.
 */
#include "game/tutorial/robot_video_player.h"

#include "game/tutorial/tutorial_test.h"
#include "support/near.h"

namespace Testing {
namespace {

class Panel : public TutorialTest {
protected:
    float Scale() const { return panel->content->LocalScale().x; }
    bool Shown() const { return panel->content->ActiveSelf(); }
    /// The index of the picture in the sequence, or -1 for none.
    int Picture(const Robot::RobotVideo& video) const {
        // Pictures are told apart by sprite identity, so a cleared image or a sprite of another
        // sequence gives -1.
        const auto& pictures = video.FrameSprites();
        const auto found = std::ranges::find(pictures, panel->videoImage->GetSprite());
        return found == pictures.end() ? -1 : static_cast<int>(found - pictures.begin());
    }
};

TEST_F(Panel, GrowsOpenStepsThroughItsPicturesAndShrinksShut) {
    EXPECT_FALSE(Shown()) << "closed from the start";
    const auto video = Video("loop", 3);
    panel->PlayVideo(video);
    EXPECT_TRUE(Shown());
    // The content is switched on at scale 0 with its first picture already set, before any frame
    // has passed.
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(Picture(*video), 0);
    Wait(0.15f);
    EXPECT_GT(Scale(), 0.5f) << "out of a cubic";
    EXPECT_LT(Scale(), 1);
    Wait(0.2f);
    EXPECT_EQ(Scale(), 1);

    std::vector<int> shown;
    // Sampling starts about 0.35 s after PlayVideo, so the looks at 0.35, 1.35, 2.35, 3.35 and
    // 4.35 s fall well away from the picture changes at whole seconds. Three pictures read 0, 1, 2
    // and wrap round to 0, 1.
    for (int second = 0; second < 5; ++second) {
        shown.push_back(Picture(*video));
        Wait(1);
    }
    EXPECT_THAT(shown, ::testing::ElementsAre(0, 1, 2, 0, 1));

    panel->Close();
    // Opened turns false at once, while the content stays active until the shrinking ends. Only
    // then are the sequence and the sprite expected to be gone.
    EXPECT_FALSE(panel->Opened());
    Wait(0.2f);
    EXPECT_TRUE(Shown()) << "still shrinking";
    Wait(0.15f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(panel->CurrentVideo(), nullptr);
    EXPECT_EQ(panel->videoImage->GetSprite(), nullptr);
}

TEST_F(Panel, OnePictureStaysAndOpeningOrClosingTwiceChangesNothing) {
    panel->Close();
    Step();
    EXPECT_FALSE(Shown());

    const auto still = Video("still", 1);
    panel->PlayVideo(still);
    Wait(0.4f);
    // A restarted growth would put the scale back to 0, and a single step could not bring it to 1
    // again.
    panel->Open();
    Step();
    EXPECT_EQ(Scale(), 1) << "an open panel does not grow again";
    Wait(3);
    EXPECT_EQ(Picture(*still), 0);

    // A sequence without pictures shows none, rather than the last one's.
    panel->PlayVideo(Video("empty", 0));
    // Two picture times pass, so stepping on has to cope with a count of zero as well.
    Wait(2);
    EXPECT_EQ(panel->videoImage->GetSprite(), nullptr);
    EXPECT_TRUE(Shown());
}

TEST_F(Panel, PlayingWhileItClosesStartsAgainFromNothing) {
    panel->PlayVideo(Video("first", 2));
    Wait(1.5f);
    panel->Close();
    // Still inside the shrinking, which the first test finds unfinished after 0.2 s.
    Wait(0.1f);
    const auto second = Video("second", 2);
    panel->PlayVideo(second);
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(Picture(*second), 0);
    // Long enough for the interrupted shrinking to have ended too, so a closing that was still
    // pending would have hidden the content by now.
    Wait(0.35f);
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->CurrentVideo(), second.get());
}

TEST_F(Panel, HangsAboveTheRobotFacingThePlayersHeadAndStaysWithoutThem) {
    // Takes the player off the z axis, so that the facing has both an x and a z part to get right.
    player->RigReference().SetPosition({5, 0, 5});
    Step();
    const Engine::Object& hung = panel->GetObject();
    const Engine::Vec3 above = robot->GetObject().Position() + Engine::Vec3{0, 1.5f, 0};
    const Engine::Vec3 head = player->HeadReference().Position();
    EXPECT_THAT(hung.Position(), Near(above));
    EXPECT_THAT(hung.Forward(), Near(Engine::Normalized(Engine::Horizontal(head - above))))
        << "level, though the head is higher";

    Engine::Destroy(player->GetObject());
    Step();
    // The robot moves while there is no player. The panel must keep the place computed before, so
    // `above` is deliberately not recomputed.
    robot->SetFixedPosition({-2, 0, 3});
    Step();
    EXPECT_THAT(hung.Position(), Near(above)) << "without a player";
    Engine::Destroy(robot->GetObject());
    Step();
    // Now the player is back, somewhere else, but the robot is gone. Neither place nor facing may
    // follow the new head.
    player = MakeHeadedPlayer({-4, 0, 2});
    Step(2);
    EXPECT_THAT(hung.Position(), Near(above)) << "without a robot";
    EXPECT_THAT(hung.Forward(), Near(Engine::Normalized(Engine::Horizontal(head - above))));
}

TEST_F(Panel, OnlyThePanelThatIsNamedLetsTheNameGo) {
    Robot::RobotVideoPlayer& newer = MakePanel();
    EXPECT_EQ(Robot::RobotVideoPlayer::Instance(), &newer);
    // The older panel goes first: if it cleared the name without checking whose it is, the newer
    // one would be lost here.
    Engine::Destroy(panel->GetObject());
    Step();
    EXPECT_EQ(Robot::RobotVideoPlayer::Instance(), &newer);
    Engine::Destroy(newer.GetObject());
    Step();
    EXPECT_EQ(Robot::RobotVideoPlayer::Instance(), nullptr);
}

}  // namespace
}  // namespace Testing
