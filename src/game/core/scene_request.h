#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Game {

using SceneParameters = std::map<std::string, std::string, std::less<>>;

/// A request of the form "label:key=value;flag". A bare flag has the value "true".
struct SceneRequest {
    std::string label;
    SceneParameters parameters;

    static SceneRequest Parse(std::string_view request);
};

/// Whether `key` has exactly the value "true".
bool IsSet(const SceneParameters& parameters, std::string_view key);

}  // namespace Game
