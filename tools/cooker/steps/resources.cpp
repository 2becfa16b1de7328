/*
 * Adds a copying job for each file below the resources folder, and one that turns the settings
 * from YAML into JSON if there are any.
 */
#include <nlohmann/json.hpp>

#include "cooker/core/yaml.h"
#include "cooker/steps/steps.h"

namespace Cooker {
namespace {

using Json = nlohmann::ordered_json;

// Converts a YAML value and everything below it, calling itself for children. A value of kind
// Nothing becomes null.
Json ToJson(const Yaml& yaml) {
    Json json;
    switch (yaml.kind) {
    case Yaml::Kind::Nothing: break;
    case Yaml::Kind::Scalar:
        json = Json::parse(yaml.scalar, nullptr, false);
        // Text that is no JSON parses to a discarded value instead of throwing, and stays text. So
        // 12 becomes a number and true a boolean, while a quoted "12", a plain word and even null
        // become strings.
        if (yaml.quoted || !(json.is_number() || json.is_boolean())) json = yaml.scalar;
        break;
    case Yaml::Kind::List:
        json = Json::array();
        for (const Yaml& item : yaml.children) json.push_back(ToJson(item));
        break;
    case Yaml::Kind::Map:
        json = Json::object();
        for (const Yaml& member : yaml.children) json[member.key] = ToJson(member);
        break;
    }
    return json;
}

}  // namespace

void AddResources(Kitchen& kitchen) {
    for (const Path& file : FilesBelow(kitchen.Source() / "resources")) {
        const std::string address = file.lexically_relative(kitchen.Source());
        kitchen.Add(address, [=, &kitchen] { kitchen.Copy(address, file); });
    }
    if (const Path settings = kitchen.Source() / "settings.yaml"; exists(settings)) {
        kitchen.Add("settings", [=, &kitchen] {
            kitchen.Write("resources/settings.json", ToJson(Yaml::Load(settings)).dump(2));
        });
    }
}

}  // namespace Cooker
