/*
 * Plays the clip through a source looked up at each call.
 */
#include "engine/interaction/audio_trigger.h"

#include "engine/scene/object.h"

namespace Engine {

void AudioTrigger::PlayAudio() { GetObject().GetOrAddComponent<AudioSource>().PlayOneShot(clip); }

}  // namespace Engine
