#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Game {

/// The reactor hall's level script. It keeps a cue for an opening remark, and is silent on purpose.
class PwrReactorHall final : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> robotSpeech;

    void SpeakRobot() {}

private:
    static constexpr float RemarkDelay = 2;

    void Start() override { CallLater(&PwrReactorHall::SpeakRobot, RemarkDelay); }
};

}  // namespace Game
