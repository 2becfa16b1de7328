#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Game {

/// A developer's trial of robot speech, scene changes and the log. On its first frame it asks the
/// robot to speak `robotSpeech` after a pause; its two operations are wired to buttons.
class DevelTest final : public Engine::Component {
public:
    static constexpr float SpeechDelay = 3;  ///< Seconds after the first frame.

    std::shared_ptr<Engine::AudioClip> robotSpeech;

    /// The live robot speaks `robotSpeech`; without a robot nothing happens.
    void SpeakRobot();
    /// Asks the scene loader for the gallery room.
    void TeleportSelected() const;
    /// Writes `message` to the info log.
    void LogMessage(const std::string& message) const;

private:
    void Start() override { CallLater(&DevelTest::SpeakRobot, SpeechDelay); }
};

}  // namespace Game
