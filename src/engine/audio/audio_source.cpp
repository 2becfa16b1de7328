/*
 * Keeps one voice for the clip and any number for one-shots, all of which Audio moves on through
 * Advance once a frame. A voice that has finished is dropped there, which is what makes IsPlaying
 * false. While there is no voice, startTime holds the position for the next Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

std::unique_ptr<Voice> StartVoice(const AudioClip& clip, double fromSeconds) {
    return std::make_unique<Voice>(clip.file, clip.track, fromSeconds, Use<Audio>().Device());
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Taken even if nothing starts, so that a time set earlier serves one call only.
    const double from = std::exchange(startTime, 0);
    voice = clip && ActiveAndEnabled() ? StartVoice(*clip, from) : nullptr;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound) {
    if (sound && ActiveAndEnabled()) oneShots.push_back(StartVoice(*sound, 0));
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
    startTime = 0;
}

double AudioSource::PlayTime() const { return voice ? voice->Seconds() : startTime; }

void AudioSource::SetTime(double seconds) {
    startTime = seconds;
    // A voice cannot seek, so a new one replaces it from startTime.
    if (voice) Play();
}

void AudioSource::GetOutputData(std::span<float> samples) {
    // Cleared first, because voices add to what is there.
    std::ranges::fill(samples, 0.0f);
    if (voice) voice->AddRecentSamples(samples, volume);
    for (const auto& shot : oneShots) shot->AddRecentSamples(samples, volume);
}

void AudioSource::Advance(float seconds) {
    if (!voice && oneShots.empty()) return;
    VoicePlace place{Clamp01(volume), std::nullopt, minDistance, maxDistance};
    if (spatial) place.position = GetObject().Position();

    if (voice) {
        voice->Advance(seconds, place);
        if (voice->Finished()) voice.reset();
    }
    for (const auto& shot : oneShots) shot->Advance(seconds, place);
    std::erase_if(oneShots, [](const auto& shot) { return shot->Finished(); });
}

}  // namespace Engine
