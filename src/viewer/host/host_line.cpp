/*
 * Turns one line of JSON into a command, throwing at the first thing that does not fit: the
 * syntax, then the outer object, then each field.
 */
#include "viewer/host/host_line.h"

#include <stdexcept>

#include "engine/assets/json.h"

namespace Viewer {
namespace {

using Engine::Json;

// An absent optional key gives the empty text, but one present as null or a number still throws.
std::string TextAt(const Json& line, const char* key, bool required) {
    const auto found = line.find(key);
    if (found == line.end()) {
        if (required) throw std::runtime_error(std::string("the line has no \"") + key + "\"");
        return {};
    }
    if (!found->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    return found->get<std::string>();
}

}  // namespace

HostCommand ParseHostLine(std::string_view text) {
    Json line;
    try {
        line = Engine::ParseJson(text);
    } catch (const std::exception&) {
        throw std::runtime_error("the line is not JSON");
    }
    if (!line.is_object()) throw std::runtime_error("the line is not a JSON object");
    // Braces evaluate left to right, so a fault in "command" is reported before one in "data".
    return {TextAt(line, "command", true), TextAt(line, "data", false)};
}

}  // namespace Viewer
