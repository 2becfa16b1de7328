#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears; put one on the camera's object. Of several, the newest that is enabled counts.
class AudioListener final : public Component {
public:
    /// Scales everything that is heard, whichever listener hears it: 0 is silence.
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace Engine
