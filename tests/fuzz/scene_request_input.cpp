// Reads a scene-load request from arbitrary text and checks what must hold of any outcome.
#include <string>

#include "fuzz/promise.h"
#include "game/core/scene_request.h"

namespace {

using Fuzz::Require;
using Game::SceneRequest;

bool HoldsNoSeparator(std::string_view text) {
    return text.find_first_of(":;=") == std::string_view::npos;
}

/// The request that a caller would write for these parts.
std::string Written(const SceneRequest& request) {
    // The first parameter follows a colon and the later ones a semicolon: label "x" with a=1 and
    // b=2 becomes "x:a=1;b=2". Without parameters the label stands alone.
    std::string text = request.label;
    char separator = ':';
    for (const auto& [key, value] : request.parameters) {
        text += separator + key + "=" + value;
        separator = ';';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    const SceneRequest request = SceneRequest::Parse(text);

    // Empty text takes this branch too, and its label is then empty. The branch must return,
    // because the checks below demand a label that is not empty and holds no colon.
    if (text.find_first_not_of(':') == std::string_view::npos) {
        Require(request.label == text, "a request of colons alone is its own label");
        Require(request.parameters.empty(), "a request of colons alone has no parameters");
        return 0;
    }
    Require(!request.label.empty() && request.label.find(':') == std::string::npos,
            "a label is a piece between colons");
    Require(text.find(request.label) != std::string_view::npos, "a label comes from the request");
    for (const auto& [key, value] : request.parameters) {
        Require(!key.empty() && !value.empty(), "a parameter has a key and a value");
        Require(HoldsNoSeparator(key) && HoldsNoSeparator(value), "a parameter holds no separator");
        // Checked in both directions: "true" must set the flag, and any other value, such as "1",
        // must leave it unset.
        Require(Game::IsSet(request.parameters, key) == (value == "true"),
                "a flag is set when its value is true");
    }

    // The rewritten text need not equal the input; only the label and parameters read from it must
    // match.
    const SceneRequest again = SceneRequest::Parse(Written(request));
    Require(again.label == request.label && again.parameters == request.parameters,
            "a request written from its parts reads back the same");
    return 0;
}
