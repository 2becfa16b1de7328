#pragma once

#include <vector>

#include "cooker/core/files.h"

namespace Cooker {

/// Mono sound, with samples in -1..1.
struct Waveform {
    int rate = 0;  ///< Samples a second.
    std::vector<float> samples;
};

/// Reads 16-bit mono PCM, as the speech synthesisers write it.
Waveform ReadWav(const Path& file);

void WriteMp3(const Waveform& sound, const Path& file);

/// Brings speech to the loudness that all of it shares. Pauses do not count, and peaks are rounded
/// off rather than clipped.
void LevelLoudness(Waveform& speech);

}  // namespace Cooker
