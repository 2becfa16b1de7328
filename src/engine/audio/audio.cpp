/*
 * Opens at most one output and, in the media phase, places the listener, advances the sources and
 * then mixes. The mix comes last so that it holds what the sources have just queued.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace Engine {

bool Audio::OpenSoundCard() { return Open(&SoundDevice::OpenSoundCard); }

bool Audio::OpenLoopback() {
    // Set by a first call only: after OpenSoundCard, Open would report the sound card, and
    // MixFrame would then render on it.
    if (!sought) loopback = Open(&SoundDevice::OpenLoopback);
    return loopback;
}

bool Audio::Open(Opener opener) {
    if (std::exchange(sought, true)) return device != nullptr;
    device = opener();
    if (!device) Log::Warning("There is no sound output, so nothing will be heard.");
    return device != nullptr;
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Media) return;
    if (device) {
        ForEach<AudioListener>(
            [this](const AudioListener& ears) { listenerPose = ears.GetObject().WorldPose(); });
        device->SetListener(listenerPose, listenerVolume);
    }
    ForEach<AudioSource>([](AudioSource& source) { source.Advance(Time::Delta()); });
    if (loopback) MixFrame();
}

void Audio::MixFrame() {
    // A frame of 1/144 s owes 333.33 samples: 333 are mixed and the rest is carried over, so
    // rounding does not add up.
    samplesOwed += double(Time::Delta()) * SoundDevice::LoopbackRate;
    const double samples = std::floor(samplesOwed);
    samplesOwed -= samples;
    frameMix.resize(2 * std::size_t(samples));
    if (!frameMix.empty()) device->Render(frameMix);
}

}  // namespace Engine
