/*
 * Hands `robotSpeech` to the live robot's voice, replacing whatever it was saying, unless some
 * tutorial reports itself under way.
 */
#include "game/robot/robot_auto_speech.h"

#include "engine/scene/find.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_tutorial.h"

namespace Robot {

void RobotAutoSpeech::SpeakRobot() {
    if (std::ranges::any_of(Engine::FindAll<RobotTutorial>(), &RobotTutorial::UnderWay)) return;
    if (RobotAudio* voice = RobotCharacter::Voice()) voice->Speak(robotSpeech);
}

}  // namespace Robot
