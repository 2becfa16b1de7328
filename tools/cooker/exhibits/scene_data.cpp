/*
 * Writes the JSON of one scene in one locale, taking the flags' ids and links from the exhibit and
 * their words from its texts.
 */
#include "cooker/exhibits/scene_data.h"

#include <nlohmann/json.hpp>

namespace Cooker {
namespace {

using Json = nlohmann::ordered_json;

// Gives each flag the same six fields; ordered_json writes them in the order listed here.
Json FlagRecord(const std::string& id, const std::string& label, const std::string& text,
                const std::string& scene) {
    // The viewer's host links and animated flags have no source yet, so they stay empty.
    return {{"id", id},
            {"label", label},
            {"text", text},
            {"scene", scene},
            {"animation", std::string{}},
            {"links", Json::array()}};
}

}  // namespace

std::string SceneName(const ExhibitSource& exhibit, ExhibitScene scene) {
    return scene == ExhibitScene::Table ? exhibit.label + "_small" : exhibit.label;
}

std::string SceneData(const ExhibitSource& exhibit, const ExhibitTexts& texts, ExhibitScene scene,
                      const MuseumIndex& museum) {
    const bool table = scene == ExhibitScene::Table;
    Json flags = Json::array();
    for (const FlagSource& flag : exhibit.flags) {
        if (!(table ? flag.OnTable() : flag.AtFullSize())) continue;
        // Throws std::out_of_range if the locale's texts lack the flag.
        const FlagText& text = texts.flags.at(flag.id);
        flags.push_back(FlagRecord(flag.id, text.label, text.text, flag.link));
    }
    Json data{{"flags", std::move(flags)}};
    if (table) {
        // Put in after the loop because it comes from no source flag; its label is shared by all
        // exhibits, and it has no text.
        data["flags"].push_back(
            FlagRecord(EnterFlagId, museum.enterLabel.at(texts.locale), "", exhibit.label));
    } else {
        data["animations"] = Json::array({{{"id", TourAnimationId}, {"label", texts.title.name}}});
    }
    // Indents by two spaces, and throws if a text is not valid UTF-8.
    return data.dump(2);
}

}  // namespace Cooker
