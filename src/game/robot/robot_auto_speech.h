#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Robot {

/// Lets a scene's content make the robot say one clip.
class RobotAutoSpeech final : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> robotSpeech;

    /// Says nothing during a tutorial, or without a robot.
    void SpeakRobot();
};

}  // namespace Robot
