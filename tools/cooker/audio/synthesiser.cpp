/*
 * Renders a list of tones into one mono waveform. Each tone gets its own oscillator, whose output
 * is shaped by an envelope and added to whatever already sounds at that time. The finished mix is
 * then squashed into range. The noise generator starts from its default seed, so the same tones
 * give the same samples on every run.
 */
#include "cooker/audio/synthesiser.h"

#include <random>

#include "engine/math/vector.h"

namespace Cooker {
namespace {

constexpr int Rate = 44100;

class Oscillator {
public:
    /// `progress` runs from 0 to 1 over the tone.
    float Next(Wave wave, float pitch, float progress) {
        const float step = 2 * Engine::Pi * pitch / Rate;
        // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken while
        // the pitch glides.
        phase += step;
        switch (wave) {
        case Wave::Sine: return Partial(1);
        // The first odd partials of a triangle peak together at 1.151, which 0.85 brings to 0.98.
        case Wave::Triangle: return 0.85f * (Partial(1) - Partial(3) / 9 + Partial(5) / 25);
        case Wave::Square: return Partial(1) + Partial(3) / 3 + Partial(5) / 5;
        case Wave::Bell: return Bell(1 - progress);
        case Wave::Noise: return NoiseBand(step);
        }
        return 0;
    }

private:
    float Partial(double ratio) const { return static_cast<float>(std::sin(phase * ratio)); }

    /// The overtones of a struck bar, which die sooner than its fundamental.
    float Bell(float left) const {
        return 0.65f * Partial(1) + 0.25f * left * Partial(2.76) +
               0.1f * left * left * Partial(5.4);
    }

    /// White noise through a resonant filter, about as loud at any pitch.
    float NoiseBand(float step) {
        // The step is the filter's tuning too. It passes 1 above about 7019 Hz, so higher pitches
        // share that tuning.
        constexpr float HighestStableTuning = 1;
        const float tuning = std::min(step, HighestStableTuning);
        const float white =
            2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
        low += tuning * band;
        band += tuning * (white - low - band);
        // A lower tuning lets through a narrower band and so less power; dividing by the root
        // makes up for it.
        return band * 0.7f / std::sqrt(tuning);
    }

    double phase = 0;
    std::minstd_rand random;
    float low = 0;
    float band = 0;
};

// A zero attack or release counts as 1, which avoids dividing by zero. The fall is squared:
// halfway through the release a quarter of the volume is left.
float Envelope(const Tone& tone, float time) {
    const float rise = tone.attack > 0 ? Engine::Clamp01(time / tone.attack) : 1;
    const float fall = tone.release > 0 ? Engine::Clamp01((tone.length - time) / tone.release) : 1;
    return rise * fall * fall;
}

}  // namespace

Waveform Synthesise(const std::vector<Tone>& tones) {
    Waveform sound{.rate = Rate};
    for (const Tone& tone : tones) {
        const auto first = static_cast<std::size_t>(tone.start * Rate);
        const auto count = static_cast<std::size_t>(tone.length * Rate);
        sound.samples.resize(std::max(sound.samples.size(), first + count));
        Oscillator oscillator;
        for (std::size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) / Rate;
            const float progress = time / tone.length;
            // Glides by equal ratios, as the ear hears pitch: from 200 to 800 Hz, the middle is
            // 400.
            const float pitch = tone.pitch * std::pow(tone.endPitch / tone.pitch, progress);
            sound.samples[first + i] +=
                tone.volume * Envelope(tone, time) * oscillator.Next(tone.wave, pitch, progress);
        }
    }
    for (float& sample : sound.samples) sample = std::tanh(sample);
    return sound;
}

}  // namespace Cooker
