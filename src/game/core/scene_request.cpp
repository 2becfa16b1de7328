/*
 * Splits a scene request into its label and parameters, and tests such parameters for flags.
 */
#include "game/core/scene_request.h"

#include "engine/system/text.h"

namespace Game {

using Engine::EmptyPieces;
using Engine::Split;

SceneRequest SceneRequest::Parse(std::string_view request) {
    const auto pieces = Split(request, ':', EmptyPieces::Drop);
    // With no non-empty piece, as for ":", the whole request becomes the label.
    SceneRequest parsed{std::string(pieces.empty() ? request : pieces[0]), {}};
    if (pieces.size() < 2) return parsed;

    for (const std::string_view item : Split(pieces[1], ';', EmptyPieces::Drop)) {
        const auto sides = Split(item, '=', EmptyPieces::Drop);
        // "a=" leaves one side and counts as a flag; "a=b=c" has three and is skipped.
        if (sides.empty() || sides.size() > 2) continue;
        parsed.parameters[std::string(sides[0])] = sides.size() == 2 ? sides[1] : "true";
    }
    return parsed;
}

bool IsSet(const SceneParameters& parameters, std::string_view key) {
    const auto found = parameters.find(key);
    return found != parameters.end() && found->second == "true";
}

}  // namespace Game
