/*
 * Keeps no state: each step looks up its target afresh, so a robot or panel that appears or goes
 * between two steps is used or passed over.
 */
#include "game/tutorial/robot_tutorial_steps.h"

#include "engine/scene/find.h"
#include "engine/xr/xr_input.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_xr_interaction.h"
#include "game/tutorial/robot_video_player.h"

namespace Robot::TutorialSteps {

bool HandsConnected() { return Engine::Use<Engine::XrInput>().HandsActive(); }

void Speak(std::shared_ptr<Engine::AudioClip> clip) {
    if (RobotAudio* voice = RobotCharacter::Voice()) voice->Speak(std::move(clip));
}

void StopSpeaking() {
    if (RobotAudio* voice = RobotCharacter::Voice()) voice->StopSpeaking();
}

// Sets a plain flag and counts no calls, so the last caller decides, however many switched it off
// before.
void SetRobotInteractionActive(bool active) {
    if (auto* interaction = Engine::Find<RobotXRInteraction>()) interaction->SetActive(active);
}

void ShowPictures(RobotVideoPtr video) {
    if (RobotVideoPlayer* panel = RobotVideoPlayer::Instance()) panel->PlayVideo(std::move(video));
}

void ClosePictures() {
    if (RobotVideoPlayer* panel = RobotVideoPlayer::Instance()) panel->Close();
}

}  // namespace Robot::TutorialSteps
