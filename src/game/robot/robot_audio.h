#pragma once

#include <array>

#include "engine/audio/audio_source.h"

namespace Robot {

/// The robot's voice: one clip at a time, with the face moving while the clip is loud.
class RobotAudio final : public Engine::Component {
public:
    /// Raised once for each clip that ends or is stopped, but not for one that `Speak` replaces.
    /// Its data is the `std::shared_ptr<Engine::AudioClip>`, which may be null.
    static constexpr std::string_view RobotAudioAudioCompleted = "RobotAudio.AudioCompleted";

    /// With no clip, or no audio source on its object, it says nothing and completes on the next
    /// frame.
    void Speak(std::shared_ptr<Engine::AudioClip> audioClip);
    void StopSpeaking();
    bool IsSpeaking() const { return audioSource && audioSource->IsPlaying(); }
    void SetVolume(float volume);

private:
    static constexpr std::size_t SampleCount = 1024;

    void Awake() override;
    void Update() override;

    /// The source on its object, taken at first use; null if it has none.
    Engine::AudioSource* Source();
    void HandleEnd();
    void MeasureLoudness();
    void SwitchFace();

    Engine::Ref<Engine::AudioSource> audioSource;
    bool checkForIsPlaying = false;
    std::array<float, SampleCount> audioSamples{};
    float silenceThreshold = 0.005f;  ///< Root mean square.
    bool animationShouldSpeak = false;
    bool animationCurrentlySpeaking = false;
    double lastSwitchTime = 0;
};

}  // namespace Robot
