#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "game/level/wind_turbine_level.h"
#include "game/robot/robot_character.h"
#include "support/visit.h"

namespace Testing {
namespace {

/// The wind turbine's script, holding the remark in the visit's locale.
const Game::WindTurbineLevel& TheScript(const std::string& locale) {
    const auto scripts = Engine::FindAll<Game::WindTurbineLevel>();
    EXPECT_EQ(scripts.size(), 1u);
    const Game::WindTurbineLevel& script = *scripts.front();
    EXPECT_EQ(script.robotItsWindy,
              Engine::LoadAsset<Engine::AudioClip>("Assets/Game/Audio/" + locale +
                                                   "/wind_turbine/remark.mp3"));
    return script;
}

// Left alone with the flags, the visitor hears the robot remark on the wind once, and only once.
TEST(LevelScriptVisit, TheRobotRemarksOnTheWindOnceInTheWindTurbine) {
    Visit visit{{.scene = "wind_turbine", .locale = "en"}};
    visit.Play("until \"SceneLoaded wind_turbine\"\nwait 19");
    const Game::WindTurbineLevel& script = TheScript("en");
    const Robot::RobotAudio& voice = *Robot::RobotCharacter::Voice();
    EXPECT_FALSE(voice.IsSpeaking());

    visit.Play("wait 1.5");
    ASSERT_TRUE(voice.IsSpeaking());
    EXPECT_EQ(voice.GetObject().GetComponent<Engine::AudioSource>()->clip, script.robotItsWindy);
    visit.Play("until \"RobotAudio.AudioCompleted\" 15\nwait 45");
    EXPECT_EQ(visit.Count("RobotAudio.AudioCompleted"), 1);
}

// The Czech edition cooks and holds its remark, but the robot keeps it to itself.
TEST(LevelScriptVisit, TheRemarkIsNotSpokenInCzech) {
    Visit visit{{.scene = "wind_turbine", .locale = "cs"}};
    visit.Play("until \"SceneLoaded wind_turbine\"\nwait 25");
    TheScript("cs");
    EXPECT_FALSE(Robot::RobotCharacter::Voice()->IsSpeaking());
    EXPECT_EQ(visit.Count("RobotAudio.AudioCompleted"), 0);
}

}  // namespace
}  // namespace Testing
