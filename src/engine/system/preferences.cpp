#include "engine/system/preferences.h"

#include "engine/assets/json.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace Engine {

Preferences::Preferences() {
    const std::filesystem::path& folder = World::Current().Settings().dataFolder;
    if (folder.empty()) return;
    file = folder / "preferences.json";

    const std::optional<std::string> text = ReadFile(file);
    if (!text) return;
    try {
        ParseJson(*text).get_to(values);
    } catch (const std::exception&) {
        values.clear();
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

void Preferences::Save() const {
    if (file.empty()) return;
    try {
        ReplaceFile(file, Json(values).dump(2) + "\n");
    } catch (const std::exception& error) {
        Log::Warning("Preferences: could not be saved: {}", error.what());
    }
}

}  // namespace Engine
