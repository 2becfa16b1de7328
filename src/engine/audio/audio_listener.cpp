/*
 * Keeps the volume in the Audio service, clamped to 0..1 when set.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace Engine {

float AudioListener::Volume() { return Use<Audio>().listenerVolume; }

void AudioListener::SetVolume(float volume) { Use<Audio>().listenerVolume = Clamp01(volume); }

}  // namespace Engine
