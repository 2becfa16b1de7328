#include "game/robot/face_animation.h"

#include "engine/assets/text_resource.h"
#include "engine/system/log.h"
#include "engine/system/text.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr char ResourceName[] = "robot_face_animations";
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

}  // namespace

FaceAnimations::FaceAnimations() {
    const std::optional<std::string> text = LoadTextResource(ResourceName);
    if (!text) {
        Log::Warning("FaceAnimations: the resource {} is missing", ResourceName);
        return;
    }
    for (const std::string_view line : Split(*text, '\n')) AddLine(Trim(line));
}

const FaceAnimation* FaceAnimations::Find(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

void FaceAnimations::AddLine(std::string_view line) {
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

}  // namespace Robot
