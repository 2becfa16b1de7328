// Reads a table of the robot's face animations from arbitrary text and checks what must hold of
// any outcome.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/system/text.h"
#include "fuzz/promise.h"
#include "game/robot/face_animation_lines.h"

namespace {

using Fuzz::Require;
using Robot::FaceAnimation;

/// The whole number that the table held, as near as a float gives it back.
int Milliseconds(float seconds) {
    const long long nearest = std::llround(double{seconds} * 1000);
    return static_cast<int>(std::clamp<long long>(nearest, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

/// A line of the table's own form for the animation. The bar in front keeps an empty name, or one
/// that starts with "#", a field; a lone comma stands for an empty list.
std::string Written(const FaceAnimation& animation) {
    std::string cells, milliseconds;
    for (std::size_t i = 0; i < animation.frames.size(); ++i) {
        const char* comma = i == 0 ? "" : ",";
        cells += comma + std::to_string(animation.frames[i]);
        milliseconds += comma + std::to_string(Milliseconds(animation.framesDuration[i]));
    }
    if (cells.empty()) cells = milliseconds = ",";
    return "| " + animation.name + " | " + cells + " | " + milliseconds + "\n";
}

/// Milliseconds go through a float, which keeps seven digits.
bool SameDurations(const FaceAnimation& a, const FaceAnimation& b) {
    constexpr float Digits = 1e-6f;
    if (a.framesDuration.size() != b.framesDuration.size()) return false;
    for (std::size_t i = 0; i < a.framesDuration.size(); ++i) {
        const float x = a.framesDuration[i], y = b.framesDuration[i];
        if (std::abs(x - y) > Digits * std::max(1.0f, std::abs(x))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Robot::FaceAnimationTable table = Robot::ReadFaceAnimations(Fuzz::AsText(data, size));

    std::string written;
    for (const auto& [name, animation] : table) {
        Require(animation.name == name, "an animation is filed under its name");
        Require(Engine::Trim(name) == name && name.find_first_of("|\n") == std::string::npos,
                "a name is trimmed and holds no separator");
        Require(animation.frames.size() == animation.framesDuration.size(),
                "every frame has its duration");
        for (const float seconds : animation.framesDuration)
            Require(std::isfinite(seconds), "a duration is a number of seconds");
        written += Written(animation);
    }
    const Robot::FaceAnimationTable again = Robot::ReadFaceAnimations(written);
    Require(again.size() == table.size(), "a table written out keeps every animation");
    for (const auto& [name, animation] : table) {
        const auto found = again.find(name);
        Require(found != again.end() && found->second.frames == animation.frames &&
                    SameDurations(found->second, animation),
                "an animation written out reads back the same");
    }
    return 0;
}
