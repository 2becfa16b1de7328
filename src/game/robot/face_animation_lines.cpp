#include "game/robot/face_animation_lines.h"

#include <optional>

#include "engine/system/log.h"
#include "engine/system/text.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr int UsualMilliseconds = 100;

std::optional<std::vector<int>> ParseNumbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string_view entry : Split(Trim(list), ',', EmptyPieces::Drop)) {
        const std::optional<int> number = ParseInt(entry);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

void AddLine(std::string_view line, FaceAnimationTable& animations) {
    const std::vector<std::string_view> fields = Split(line, '|', EmptyPieces::Drop);
    if (line.starts_with('#') || fields.size() != 3) return;

    const std::string name{Trim(fields[0])};
    const auto frames = ParseNumbers(fields[1]);
    auto milliseconds = ParseNumbers(fields[2]);
    if (!frames || !milliseconds) {
        Log::Warning("FaceAnimations: {} holds a bad number and is skipped", name);
        return;
    }
    const int last = milliseconds->empty() ? UsualMilliseconds : milliseconds->back();
    milliseconds->resize(frames->size(), last);

    FaceAnimation animation{name, *frames};
    for (const int duration : *milliseconds) {
        animation.framesDuration.push_back(static_cast<float>(duration) / 1000);
    }
    animations.try_emplace(name, std::move(animation));
}

}  // namespace

FaceAnimationTable ReadFaceAnimations(std::string_view text) {
    FaceAnimationTable animations;
    for (const std::string_view line : Split(text, '\n')) AddLine(Trim(line), animations);
    return animations;
}

}  // namespace Robot
