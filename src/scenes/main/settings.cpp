/*
 * Fills a Settings value from the cooked JSON text, starting from the defaults in the structs, and
 * turns a missing or damaged file into an exception.
 */
#include "scenes/main/settings.h"

#include "engine/assets/json.h"
#include "engine/assets/text_resource.h"

namespace Scenes {

using Engine::ReadField;

// Reading the `locales` array finds this by its name, signature and namespace, so all three must
// stay.
void from_json(const Engine::Json& json, LocaleSettings& settings) {
    ReadField(json, "locale", settings.locale);
    ReadField(json, "gallerySceneName", settings.gallerySceneName);
    ReadField(json, "robotVolume", settings.robotVolume);
    ReadField(json, "localizedVideos", settings.localizedVideos);
}

Settings Settings::Load() {
    const auto text = Engine::LoadTextResource("settings");
    if (!text) throw std::runtime_error("the content folder has no resources/settings.json");
    Settings settings;
    // Parsing and field errors are both caught, so that the message names the damaged file; a
    // missing one is reported before this.
    try {
        const Engine::Json json = Engine::ParseJson(*text);
        ReadField(json, "productSite", settings.productSite);
        ReadField(json, "makerSite", settings.makerSite);
        ReadField(json, "headsetType", settings.headsetType);
        ReadField(json, "httpPort", settings.httpPort);
        ReadField(json, "locales", settings.locales);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("resources/settings.json is damaged: ") +
                                 error.what());
    }
    return settings;
}

}  // namespace Scenes
