/*
 * Loads a scene's text resource for the application's locale, parses it into the kept record, and
 * answers look-ups by id from that record. Problems on the way are logged and end Init early, so a
 * caller learns of them only through a look-up that gives null.
 */
#include "viewer/scene_data.h"

#include <algorithm>

#include "engine/assets/text_resource.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "game/core/app.h"

namespace Viewer {
namespace {

using Engine::Log::Info;

/// A scene and its variant for small screens share one record.
constexpr std::string_view MobileSuffix = "_mobile";

// With duplicate ids the earliest entry wins. The result points into `records` and lasts only as
// long as they stay unchanged.
template <typename Record>
const Record* FirstWithId(const std::vector<Record>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

SceneData* SceneData::Instance() { return Engine::Find<SceneData>(); }

void SceneData::Init(const std::string& sceneName) {
    std::string_view name = sceneName;
    if (name.ends_with(MobileSuffix)) name.remove_suffix(MobileSuffix.size());
    const Game::App* app = Game::App::Instance();
    if (!app) {
        Info("SceneData: no application, so no locale to read the data of scene '{}' in", name);
        return;
    }
    // For "hall_mobile" in the locale "EN" this gives "scenes/en/hall".
    const std::string path = "scenes/" + Engine::ToLower(app->Locale()) + "/" + std::string(name);
    const std::optional<std::string> text = Engine::LoadTextResource(path);
    if (!text) {
        Info("SceneData: Data for scene '{}' not found at: {}.json", name, path);
        return;
    }
    try {
        // Malformed text throws before the assignment, so the earlier record stays; a JSON null
        // parses to none and empties it.
        sceneJson = ParseSceneJson(*text);
    } catch (const std::exception& error) {
        Info("SceneData.LoadSceneData: Error parsing data for scene '{}'. {}", name, error.what());
        return;
    }
    if (!sceneJson) Info("SceneData.LoadSceneData: Error loading data for scene '{}'.", name);
}

// The pointer leads into the kept record, so it must not be held across an Init that replaces it.
const FlagJson* SceneData::GetFlagJson(std::string_view flagId) const {
    return sceneJson ? FirstWithId(sceneJson->flags, flagId) : nullptr;
}

const AnimationJson* SceneData::GetAnimationJson(std::string_view animationId) const {
    return sceneJson ? FirstWithId(sceneJson->animations, animationId) : nullptr;
}

}  // namespace Viewer
