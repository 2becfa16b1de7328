#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/tutorial/robot_video.h"

/// The steps that both of the robot's tutorials take. Each does nothing where its robot or panel
/// is missing.
namespace Robot::TutorialSteps {

/// Bare hands, not controllers, are the user's input, so the hands variants apply. The desktop
/// editor that could force them does not exist on this platform.
bool HandsConnected();

/// The live robot says the clip.
void Speak(std::shared_ptr<Engine::AudioClip> clip);
void StopSpeaking();

/// Whether the robot answers the laser and the Stop pose, on the first interaction component of
/// the loaded scenes.
void SetRobotInteractionActive(bool active);

void ShowPictures(RobotVideoPtr video);
void ClosePictures();

}  // namespace Robot::TutorialSteps
