/*
 * Checks when the robot remarks on the wind: after a spell of 20 s, which a flag starts afresh and
 * a busy or absent robot makes the script sit through again. The fixture puts the script beside a
 * robot, and the tests let time pass to just before and just after each due moment. What was said
 * is read from `signalClips`, which gains a clip once it has ended.
 */
#include "game/level/wind_turbine_level.h"

#include "game/core/app.h"
#include "game/events/event_manager.h"
#include "game/flags/flag3d.h"
#include "game/robot/robot_test.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The level's script beside a robot, in an edition of the given locale.
class WindyRemark : public RobotTest {
protected:
    explicit WindyRemark(const std::string& locale = "en") {
        WriteAnimations("Speaking|40,41|50\n");
        app.SetLocale(locale);
        script.robotItsWindy = remark;
    }

    static void ActivateAFlag() { Game::EventManager::Invoke(Game::Flag3D::Flag3DActivatedEvent); }

    /// The clips that the robot finished speaking, after letting the one now playing end.
    std::vector<std::shared_ptr<Engine::AudioClip>> Spoken() {
        Wait(RemarkLength + 0.2f);
        return signalClips;
    }

    static constexpr float RemarkLength = 1;

    // Members are initialised in this order and before the constructor's body, so the script
    // already exists when the body sets the locale.
    Game::App& app = Spawn<Game::App>();
    std::shared_ptr<Engine::AudioClip> remark = Clip("windy", RemarkLength);
    Robot::RobotCharacter& robot = MakeRobot();
    Game::WindTurbineLevel& script = Spawn<Game::WindTurbineLevel>();
};

TEST_F(WindyRemark, AFlagPutsTheRemarkOffAndItIsMadeOnceOnly) {
    // The flag at 19 s moves the remark to 39 s: silence is checked at 38.8 s and speech at 39.2
    // s.
    Wait(19);
    ActivateAFlag();
    Wait(19.8f);
    EXPECT_FALSE(robot.RobotAudio()->IsSpeaking()) << "20 s from the flag, not from the start";
    Wait(0.4f);
    EXPECT_TRUE(robot.RobotAudio()->IsSpeaking());
    EXPECT_THAT(Spoken(), ElementsAre(remark));

    // Long enough for two more spells of 20 s to run out.
    Wait(45);
    EXPECT_THAT(signalClips, ElementsAre(remark)) << "never twice in a visit";
}

TEST_F(WindyRemark, ARobotThatIsSpeakingOrAbsentPutsTheRemarkOffByAnotherSpell) {
    // The flag's clip runs from 18.5 to 21.5 s and so covers the moment at 20 s. The robot is then
    // gone from 22 to 40.5 s, covering 40 s. The remark is therefore due at 60 s, between the
    // checks at 59.8 and 60.2 s.
    Wait(18.5f);
    const auto flagText = Clip("flag", 3);
    robot.RobotAudio()->Speak(flagText);
    Wait(3.5f);
    EXPECT_THAT(signalClips, ElementsAre(flagText)) << "the speech was not cut, nor followed";

    Engine::Destroy(robot.GetObject());
    Wait(18.5f);
    MakeRobot();
    Wait(19.3f);
    EXPECT_THAT(signalClips, ElementsAre(flagText)) << "no robot at 40 s: another spell";
    Wait(0.4f);
    EXPECT_TRUE(Robot::RobotCharacter::Voice()->IsSpeaking());
    EXPECT_THAT(Spoken(), ElementsAre(flagText, remark));
}

class WindyRemarkInAnotherLocale : public WindyRemark,
                                   public ::testing::WithParamInterface<const char*> {
protected:
    WindyRemarkInAnotherLocale() : WindyRemark(GetParam()) {}
};

// The edition's locale is matched exactly; and the silent script does not wait for a change.
TEST_P(WindyRemarkInAnotherLocale, KeepsTheRemarkAndStopsAfterTheFirstSpell) {
    // The first spell has ended under the other locale by now. Switching to "en" and waiting until
    // 45.2 s passes the next due moment, 40 s, and must still bring no remark.
    Wait(20.2f);
    app.SetLocale("en");
    Wait(25);
    EXPECT_THAT(signalClips, IsEmpty());
    EXPECT_FALSE(robot.RobotAudio()->IsSpeaking());
}

INSTANTIATE_TEST_SUITE_P(WindyRemark, WindyRemarkInAnotherLocale,
                         ::testing::Values("cs", "EN", "en-GB", ""));

}  // namespace
}  // namespace Testing
