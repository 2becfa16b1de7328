#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class Voice;

/// Plays sound from its object's place. Switching it off stops it, and while off it plays nothing.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool spatial = true;     ///< False: heard the same from everywhere.
    float minDistance = 1;   ///< Metres of full volume; at twice this it is half.
    float maxDistance = 50;  ///< Beyond this it gets no quieter.

    AudioSource();
    ~AudioSource() override;

    /// Starts `clip`, from the beginning unless `SetTime` came first. With no clip it only stops.
    void Play();
    /// Plays over whatever else plays. A null clip is silent.
    void PlayOneShot(const std::shared_ptr<AudioClip>& sound);
    /// Stops the one-shots too.
    void Stop();
    /// Whether `clip` plays; one-shots do not count.
    bool IsPlaying() const { return voice != nullptr; }

    /// The play position in seconds.
    double PlayTime() const;
    void SetTime(double seconds);

    /// The samples that were played last, in -1..1 and scaled by `volume`, but not by distance or
    /// by the listener's volume.
    void GetOutputData(std::span<float> samples);

private:
    friend class Audio;

    void OnDisable() override { Stop(); }
    void Advance(float seconds);

    std::unique_ptr<Voice> voice;
    std::vector<std::unique_ptr<Voice>> oneShots;
    double startTime = 0;
};

}  // namespace Engine
