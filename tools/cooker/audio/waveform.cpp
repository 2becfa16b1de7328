/*
 * Reads a synthesiser's wav file into floats, evens out its loudness and has ffmpeg encode it as
 * mp3. Samples and wav fields are copied in the machine's own byte order, which must be
 * little-endian to match both formats. Malformed or silent-by-length input ends in an exception
 * rather than an empty waveform.
 */
#include "cooker/audio/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "cooker/core/program.h"

namespace Cooker {
namespace {

constexpr float SpeechLevel = 0.12f;  ///< Root mean square; about -18 dB.
// A hundredth of the power is a tenth of the amplitude.
constexpr float PausePower = 0.01f;   ///< Of the loudest window's power.
constexpr int WindowsPerSecond = 20;
constexpr float Knee = 0.6f;
constexpr float Ceiling = 0.92f;

// Copies instead of casting the pointer, as a field may lie at an unaligned address.
template <typename T>
T ReadAt(const std::string& bytes, std::size_t at) {
    if (at + sizeof(T) > bytes.size()) throw std::runtime_error("the wav file is cut short");
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Leaves samples up to the knee alone and bends the rest towards the ceiling. The curve leaves the
// knee at slope 1, so there is no kink: 0.92 becomes 0.6 + 0.32 * tanh(1), about 0.84.
float SoftLimit(float sample) {
    const float over = std::abs(sample) - Knee;
    if (over <= 0) return sample;
    return std::copysign(Knee + (Ceiling - Knee) * std::tanh(over / (Ceiling - Knee)), sample);
}

}  // namespace

Waveform ReadWav(const Path& file) {
    constexpr std::size_t FirstChunk = 12, ChunkHeader = 8, RateInFormat = 4;
    constexpr float FullScale = 32768;
    const std::string bytes = ReadFile(file);
    Waveform sound;
    for (std::size_t chunk = FirstChunk; chunk < bytes.size();) {
        const std::size_t body = chunk + ChunkHeader;
        // A chunk may claim more bytes than the file has, so its end is cut to the file's.
        // `ReadAt` has already thrown if the header is incomplete, so `end` is never before `body`
        // and the loop moves on.
        const std::size_t end =
            std::min(body + ReadAt<std::uint32_t>(bytes, chunk + 4), bytes.size());
        if (bytes.compare(chunk, 4, "fmt ") == 0) {
            sound.rate = ReadAt<std::int32_t>(bytes, body + RateInFormat);
        } else if (bytes.compare(chunk, 4, "data") == 0) {
            for (std::size_t at = body; at + 1 < end; at += sizeof(std::int16_t)) {
                sound.samples.push_back(ReadAt<std::int16_t>(bytes, at) / FullScale);
            }
        }
        chunk = end;
    }
    if (sound.rate <= 0 || sound.samples.empty()) throw std::runtime_error("no sound was made");
    return sound;
}

void WriteMp3(const Waveform& sound, const Path& file) {
    const Path raw = ScratchNameBeside(file);
    WriteFile(raw, {reinterpret_cast<const char*>(sound.samples.data()),
                    sound.samples.size() * sizeof(float)});
    RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", std::to_string(sound.rate),
                "-ac", "1", "-i", raw, "-q:a", "4", "-bitexact", file});
    std::filesystem::remove(raw);
}

void LevelLoudness(Waveform& speech) {
    // Windows of 50 ms; a remainder shorter than that is not measured, though it is still
    // amplified.
    const int window = std::max(1, speech.rate / WindowsPerSecond);
    std::vector<float> powers;
    for (auto at = speech.samples.begin(); speech.samples.end() - at >= window; at += window) {
        powers.push_back(std::inner_product(at, at + window, at, 0.0f) /
                         static_cast<float>(window));
    }
    if (powers.empty()) return;
    const float pause = std::ranges::max(powers) * PausePower;
    // With `<=`, total silence, where both sides are 0, drops every window and returns below
    // instead of dividing by zero.
    std::erase_if(powers, [pause](float power) { return power <= pause; });
    if (powers.empty()) return;

    const float power =
        std::reduce(powers.begin(), powers.end()) / static_cast<float>(powers.size());
    // A mean power of 0.0036 is a level of 0.06, so the gain is 2.
    const float gain = SpeechLevel / std::sqrt(power);
    for (float& sample : speech.samples) sample = SoftLimit(sample * gain);
}

}  // namespace Cooker
