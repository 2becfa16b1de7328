#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// Slow to compile: include it from source files only.
namespace Engine {

using Json = nlohmann::json;

/// Throws on malformed text and on nesting deep enough to endanger the stack. Reading a value as
/// the wrong type throws too, so one catch of `std::exception` covers a whole mapping.
Json ParseJson(std::string_view text);

/// Reads `object[key]` into `field`, which keeps its default when the key is missing or null.
template <typename T>
void ReadField(const Json& object, const char* key, T& field) {
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(key);
    if (found != members.end() && !found->second.is_null()) field = found->second.get<T>();
}

}  // namespace Engine
