/*
 * Parses JSON text and, through the parser's callback, throws as soon as the nesting passes 64
 * levels.
 */
#include "engine/assets/json.h"

#include <stdexcept>

namespace Engine {

Json ParseJson(std::string_view text) {
    constexpr int DeepestNesting = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > DeepestNesting) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    });
}

}  // namespace Engine
