// Reads a viewer scene's data record from arbitrary text and checks what must hold of any outcome.
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/promise.h"
#include "viewer/scene_json.h"

namespace {

using Fuzz::Require;
using nlohmann::json;
using Viewer::SceneJson;

/// The record as a document, every field written.
json Written(const SceneJson& scene) {
    json flags = json::array(), animations = json::array();
    for (const Viewer::FlagJson& flag : scene.flags) {
        json links = json::array();
        for (const Viewer::FlagLink& link : flag.links)
            links.push_back({{"id", link.id}, {"url", link.url}});
        flags.push_back({{"id", flag.id},
                         {"label", flag.label},
                         {"text", flag.text},
                         {"scene", flag.scene},
                         {"animation", flag.animation},
                         {"links", links}});
    }
    for (const Viewer::AnimationJson& animation : scene.animations)
        animations.push_back({{"id", animation.id}, {"label", animation.label}});
    return {{"flags", flags}, {"animations", animations}};
}

bool Same(const SceneJson& a, const SceneJson& b) { return Written(a) == Written(b); }

/// Only the reader's own failures are allowed out; anything else escapes and aborts.
std::optional<std::optional<SceneJson>> Read(std::string_view text) {
    try {
        return Viewer::ParseSceneJson(text);
    } catch (const std::exception& error) {
        Require(*error.what() != '\0', "a failure names itself");
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = Read(Fuzz::AsText(data, size));
    if (!read || !*read) return 0;

    const std::string written = Written(**read).dump();
    const auto again = Read(written);
    Require(again && *again && Same(**again, **read), "a record written out reads back the same");
    return 0;
}
