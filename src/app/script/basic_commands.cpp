/*
 * Adds the script commands that let time pass or write down the state of the scenes. `wait` and
 * `until` parse their words and leave the stepping of frames to the player. `dump` steps no frame,
 * so it records the objects as the line before left them.
 */
#include "app/script/commands.h"
#include "app/script/named_object.h"
#include "engine/assets/json.h"
#include "engine/scene/scene.h"
#include "engine/system/files.h"

namespace Orvanta {
namespace {

using Engine::Json;

void Wait(ScriptPlayer& player, Arguments& arguments) {
    const float seconds = arguments.Number();
    if (seconds < 0) throw std::runtime_error("cannot wait backwards");
    player.Wait(seconds);
}

void Until(ScriptPlayer& player, Arguments& arguments) {
    constexpr float DefaultPatience = 30;
    const std::string text = arguments.Text();
    // The limit is optional: `until Door 5` gives up after 5 seconds, `until Door` after 30.
    player.Until(text, arguments.Empty() ? DefaultPatience : arguments.Number());
}

void Dump(ScriptPlayer& /*player*/, Arguments& arguments) {
    Json objects = Json::array();
    for (const Engine::Object* object : ActiveObjects()) {
        Json components = Json::array();
        for (const auto& part : object->Components()) components.push_back(part->TypeName());
        const Engine::Vec3 position = object->Position();
        objects.push_back({{"path", object->Path()},
                           {"scene", object->GetScene().Name()},
                           {"position", {position.x, position.y, position.z}},
                           {"components", components},
                           {"text", LabelTextOf(*object)}});
    }
    const Json dump{{"objects", objects}};
    // Label text may hold bytes that are not valid UTF-8; `replace` substitutes them, where the
    // default handler would throw and fail the script.
    Engine::ReplaceFile(arguments.Text(), dump.dump(1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void AddBasicCommands(CommandTable& commands) {
    commands["wait"] = Wait;
    commands["until"] = Until;
    commands["dump"] = Dump;
}

}  // namespace Orvanta
