/*
 * Splits an id at its dots and builds a clip's path from the two pieces.
 */
#include "game/flags/robot_audio_address.h"

#include <vector>

namespace Game {

std::optional<std::string> RobotAudioAddress(std::string_view locale,
                                             std::string_view robotAudioId) {
    std::vector<std::string_view> pieces;
    while (!robotAudioId.empty()) {
        const std::size_t dot = robotAudioId.find('.');
        const std::string_view piece = robotAudioId.substr(0, dot);
        if (!piece.empty()) pieces.push_back(piece);
        if (dot == std::string_view::npos) break;
        robotAudioId.remove_prefix(dot + 1);
    }
    // "intro..hello" and "intro.hello." both come to two pieces and pass; "intro" and "a.b.c" do
    // not.
    if (pieces.size() != 2) return std::nullopt;
    return "Assets/Game/Audio/" + std::string(locale) + "/" + std::string(pieces[0]) + "/" +
           std::string(pieces[1]) + ".mp3";
}

}  // namespace Game
