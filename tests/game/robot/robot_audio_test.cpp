/*
 * Plays clips through a robot's voice and checks when completion is signalled, with which clip,
 * and what the face shows meanwhile. Signals and their clips are gathered in two lists of the base
 * fixture, which the tests read after letting frames pass. Further tests cover a voice that lacks
 * its robot or audio source, the volume taken from the locale, and a signal that nobody receives.
 */
#include "game/robot/robot_audio.h"

#include "game/core/app.h"
#include "game/localization/localizations.h"
#include "game/robot/robot_test.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class Speech : public RobotTest {
protected:
    Speech() {
        // Cells 40 and 41 stand for a moving mouth in these tests, in contrast to the default
        // face, cell 5.
        WriteAnimations("Speaking|40,41|50\n");
        Step();
    }

    int Completions() const {
        return static_cast<int>(
            std::ranges::count(signals, Robot::RobotAudio::RobotAudioAudioCompleted));
    }

    Robot::RobotCharacter& robot = MakeRobot();
    Robot::RobotAudio& voice = *robot.RobotAudio();
};

TEST_F(Speech, StoppingRaisesOneCompletionWithTheClipAndNothingAfter) {
    const auto clip = Clip("hello", 2);
    voice.StopSpeaking();
    robot.RobotFace()->SetFaceIndex(0);
    EXPECT_TRUE(signals.empty()) << "nothing plays, so nothing completes";
    EXPECT_EQ(Cell(robot), 0) << "and the face is left alone";

    voice.Speak(clip);
    Wait(0.3f);
    EXPECT_TRUE(voice.IsSpeaking());
    voice.StopSpeaking();
    EXPECT_FALSE(voice.IsSpeaking());
    // Gives a second, late completion time to appear; the exact match below would then fail.
    Wait(0.5f);
    EXPECT_THAT(signals, ElementsAre(Robot::RobotAudio::RobotAudioAudioCompleted));
    EXPECT_THAT(signalClips, ElementsAre(clip));
    EXPECT_EQ(Cell(robot), 5);
}

TEST_F(Speech, AReplacedClipRaisesNothingAndTheLastOneCompletesOnceAtItsEnd) {
    const auto first = Clip("first", 1), second = Clip("second", 0.5f);
    voice.Speak(first);
    Wait(0.2f);
    voice.Speak(second);
    // Just short of the second clip's 0.5 s, so neither clip may have completed.
    Wait(0.45f);
    EXPECT_EQ(Completions(), 0);
    // The exact frame on which playback ends is not fixed, so the test steps up to it, for one
    // second at most.
    for (int frame = 0; frame < 72 && voice.IsSpeaking(); ++frame) Step();
    ASSERT_FALSE(voice.IsSpeaking());
    EXPECT_EQ(Completions(), 0) << "the end is seen on the frame after the source stops";
    Step();
    EXPECT_THAT(signalClips, ElementsAre(second));
    EXPECT_EQ(Cell(robot), 5);
    // The first clip, had it played on, would have ended within this wait, so its completion would
    // be caught.
    Wait(1);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(Speech, ALoudClipMovesTheMouthWithinATenthOfASecond) {
    voice.Speak(Clip("loud", 1));
    Wait(0.15f);
    // Either cell is right, since the animation changes between them every 50 ms.
    EXPECT_THAT(Cell(robot), ::testing::AnyOf(40, 41));
    voice.StopSpeaking();
    EXPECT_EQ(Cell(robot), 5);

    // The mouth follows loudness, so a clip that plays almost silently must leave the default
    // face.
    voice.Speak(Clip("quiet", 1, "0.001"));
    Wait(0.5f);
    EXPECT_EQ(Cell(robot), 5) << "below the threshold it counts as silent";
}

TEST_F(Speech, NoClipOrNoRobotStillCompletes) {
    voice.Speak(nullptr);
    EXPECT_TRUE(signals.empty());
    // Completion without a clip comes on the next frame and not within the call, so a caller can
    // still prepare for it.
    Step();
    EXPECT_THAT(signalClips, ElementsAre(nullptr));

    const auto clip = Clip("alone", 2);
    voice.Speak(clip);
    // Destroys the character component and not its object, so the voice can still be used below.
    Engine::Destroy(robot);
    Step();
    ASSERT_FALSE(Robot::RobotCharacter::Instance());
    voice.StopSpeaking();
    EXPECT_THAT(signalClips, ElementsAre(nullptr, clip));
}

// A voice wired without its audio source says so by name, and its speech still completes.
TEST_F(Speech, WithoutAnAudioSourceItWarnsAndStillCompletes) {
    auto& mute = Engine::CreateObject("Mute").AddComponent<Robot::RobotAudio>();
    EXPECT_THAT(log.problems, ElementsAre(::testing::HasSubstr("'Mute' has no AudioSource")));
    mute.SetVolume(0.5f);
    mute.Speak(Clip("unheard", 1));
    EXPECT_FALSE(mute.IsSpeaking());
    Step();
    // The clip could not be played, so completion carries null, as it does for a call without a
    // clip.
    EXPECT_THAT(signalClips, ElementsAre(nullptr));
    // Speech has already completed, so this stop must not add a second signal.
    mute.StopSpeaking();
    Step();
    EXPECT_EQ(Completions(), 1);
}

// The voice is set as loud as the locale asks once the application runs, and otherwise keeps the
// volume that its template gave it.
using Voice = RobotTest;
TEST_F(Voice, TakesTheLocalesRobotVolumeFromTheApplication) {
    const auto volume = [](const Robot::RobotCharacter& robot) {
        return robot.RobotAudio()->GetObject().GetComponent<Engine::AudioSource>()->volume;
    };
    Robot::RobotCharacter& alone = MakeRobot();
    EXPECT_EQ(volume(alone), 1);
    Engine::Destroy(alone.GetObject());

    Engine::Object& settings = Engine::CreateObject("Localizations");
    settings.AddComponent<Game::Localizations>().initialLocale = "cs";
    auto& czech = settings.AddChild("cs").AddComponent<Game::Localization>();
    czech.locale = "cs";
    czech.robotVolume = 0.4f;
    // The locale settings stand before the application starts, and the next robot is made after
    // the application has had a frame, so that robot takes 0.4 instead of its template's 1.
    Spawn<Game::App>();
    Step();
    EXPECT_FLOAT_EQ(volume(MakeRobot()), 0.4f);
}

// Runs without the robot fixture, which records signals and so would itself be listening.
TEST(RobotSignals, WithoutSubscribersOnlyTheLineIsLogged) {
    LogCapture log;
    Robot::RobotSignals::InvokeSignal("Nobody.Listens");
    EXPECT_THAT(log.lines, ElementsAre("Global signal: Nobody.Listens"));
}

}  // namespace
}  // namespace Testing
