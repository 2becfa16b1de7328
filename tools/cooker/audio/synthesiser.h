#pragma once

#include "cooker/audio/waveform.h"

namespace Cooker {

enum class Wave { Sine, Triangle, Square, Bell, Noise };

/// One note of a sound. Times are seconds.
struct Tone {
    Wave wave = Wave::Sine;
    float pitch = 0;     ///< Hertz; for noise, the middle of its band.
    float endPitch = 0;  ///< The pitch glides here.
    float start = 0;
    float length = 0;
    float attack = 0;
    float release = 0;  ///< How long before its end it begins to die away.
    float volume = 0;
};

Waveform Synthesise(const std::vector<Tone>& tones);

}  // namespace Cooker
