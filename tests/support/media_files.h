#pragma once

#include <cmath>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace Testing {

/// Makes a sound or video file with the ffmpeg program; `recipe` is its inputs and options.
inline void Encode(const std::string& recipe, const std::filesystem::path& file) {
    create_directories(file.parent_path());
    const std::string command = "ffmpeg -nostdin -v error " + recipe + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

/// An input for `Encode`: a 440 Hz tone whose amplitude is an expression of the time `t`.
inline std::string Tone(const std::string& amplitude, float seconds) {
    return " -f lavfi -i \"aevalsrc='(" + amplitude +
           ")*sin(2*PI*440*t)':s=22050:d=" + std::to_string(seconds) + "\" ";
}

/// The root mean square of every `step`th sample.
inline float Loudness(std::span<const float> samples, std::size_t step = 1) {
    float sum = 0, count = 0;
    for (std::size_t i = 0; i < samples.size(); i += step, ++count) sum += samples[i] * samples[i];
    return std::sqrt(sum / count);
}

}  // namespace Testing
