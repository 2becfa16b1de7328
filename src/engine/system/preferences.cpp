#include "engine/system/preferences.h"

#include <utility>

#include "engine/assets/json.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

/// Throws unless the text is an object of whole numbers that an `int` holds. Anything else was not
/// written by this class, and converting it would give values that no one stored.
std::map<std::string, int> ReadValues(const std::string& text) {
    const Json parsed = ParseJson(text);
    std::map<std::string, int> values;
    for (const auto& [key, value] : parsed.get_ref<const Json::object_t&>()) {
        const bool fits =
            value.is_number_unsigned()
                ? std::in_range<int>(value.get<std::uint64_t>())
                : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
        if (!fits) throw std::runtime_error(key + " holds no whole number");
        values[key] = value.get<int>();
    }
    return values;
}

}  // namespace

Preferences::Preferences() {
    const std::filesystem::path& folder = World::Current().Settings().dataFolder;
    if (folder.empty()) return;
    file = folder / "preferences.json";

    const std::optional<std::string> text = ReadFile(file);
    std::error_code unknown;
    if (!text && std::filesystem::is_regular_file(file, unknown)) {
        // Saving would put a file of this run's values alone in place of what is stored there.
        Log::Warning("Preferences: {} cannot be read and is left as it is.", file.string());
        file.clear();
    }
    if (!text) return;
    try {
        values = ReadValues(*text);
    } catch (const std::exception&) {
        Log::Warning("Preferences: {} is damaged and reads as empty.", file.string());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) Save();
}

void Preferences::Save() {
    if (file.empty()) return;
    try {
        ReplaceFile(file, Json(values).dump(2) + "\n");
    } catch (const std::exception& error) {
        // Once a run: a full or read-only folder fails every save alike.
        if (!std::exchange(saveFailureReported, true)) {
            Log::Warning("Preferences: could not be saved: {}", error.what());
        }
    }
}

}  // namespace Engine
