/*
 * Passes developer requests on to the robot's voice, the scene loader and the log, dropping a
 * speech or scene request whose receiver is absent.
 */
#include "game/devel/devel_test.h"

#include "engine/system/log.h"
#include "game/core/app.h"
#include "game/core/scene_loader.h"
#include "game/robot/robot_character.h"

namespace Game {

void DevelTest::SpeakRobot() {
    if (Robot::RobotAudio* voice = Robot::RobotCharacter::Voice()) voice->Speak(robotSpeech);
}

void DevelTest::TeleportSelected() const {
    const App* app = App::Instance();
    SceneLoader* loader = SceneLoader::Instance();
    if (app && loader) loader->LoadScene(app->GetGalleryRoomSceneName());
}

// Passed as an argument, so braces within the message are not read as placeholders.
void DevelTest::LogMessage(const std::string& message) const { Engine::Log::Info("{}", message); }

}  // namespace Game
