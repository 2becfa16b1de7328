#pragma once

#include "engine/audio/audio_source.h"

namespace Engine {

/// A sound to wire to an event. It plays from its own object, on an `AudioSource` that it finds
/// there or adds, over whatever else that plays.
class AudioTrigger final : public Component {
public:
    std::shared_ptr<AudioClip> clip;

    void PlayAudio();
};

}  // namespace Engine
