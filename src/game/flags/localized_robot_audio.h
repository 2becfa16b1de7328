/*
 * Pairs a locale with a shared audio clip on a scene object, storing both as given and loading
 * nothing itself.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Game {

/// A spoken clip for one locale.
class LocalizedRobotAudio final : public Engine::Component {
public:
    const std::string& Locale() const { return locale; }
    void SetLocale(std::string value) { locale = std::move(value); }
    const std::shared_ptr<Engine::AudioClip>& Audio() const { return audio; }
    void SetAudio(std::shared_ptr<Engine::AudioClip> value) { audio = std::move(value); }

private:
    std::string locale;
    // Null until SetAudio is called; while set, it keeps the clip alive.
    std::shared_ptr<Engine::AudioClip> audio;
};

}  // namespace Game
