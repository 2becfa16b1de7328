#include "app/script/commands.h"
#include "app/script/named_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/xr/script_device.h"
#include "engine/xr/xr_input.h"

namespace Orvanta {
namespace {

using namespace Engine;

/// A script takes over from the headset or the desk with its first device command.
ScriptDevice& User() {
    XrInput& input = Use<XrInput>();
    auto* attached = input.Attached<ScriptDevice>();
    return attached ? *attached : input.Attach<ScriptDevice>();
}

HandSide TakeSide(Arguments& arguments) {
    return static_cast<HandSide>(arguments.Choice({"left", "right"}));
}

Vec3 TakePoint(Arguments& arguments) {
    // Braces keep the order.
    return Vec3{arguments.Number(), arguments.Number(), arguments.Number()};
}

struct Place {
    ScriptDevice::Target point;
    std::optional<Vec3> facing;  ///< Of the canvas that it is on.
};

/// A name, or X Y Z in the world.
Place TakePlace(Arguments& arguments) {
    if (arguments.NextIsNumber()) return {[point = TakePoint(arguments)] { return point; }};

    const Ref<Object> object = NamedObject(arguments.Text());
    const auto point = [object]() -> std::optional<Vec3> {
        if (!object || !object->ActiveInHierarchy()) return std::nullopt;
        return PointOf(*object);
    };
    const bool onCanvas = object->GetComponentInParent<Canvas>() != nullptr;
    return {point, onCanvas ? std::optional{object->Forward()} : std::nullopt};
}

void ChooseInput(ScriptPlayer& /*player*/, Arguments& arguments) {
    User().mode = static_cast<InputMode>(arguments.Choice({"controllers", "hands"}));
}

void Head(ScriptPlayer& /*player*/, Arguments& arguments) {
    const Vec3 position = TakePoint(arguments);
    const float yaw = arguments.Number();
    User().head = {position, Euler(arguments.Number(), yaw, 0)};
}

void Look(ScriptPlayer& /*player*/, Arguments& arguments) {
    User().LookAt(TakePlace(arguments).point().value());
}

void Aim(ScriptPlayer& /*player*/, Arguments& arguments) {
    const HandSide side = TakeSide(arguments);
    User().Aim(side, TakePlace(arguments).point);
}

void Reach(ScriptPlayer& player, Arguments& arguments) {
    const HandSide side = TakeSide(arguments);
    const Place place = TakePlace(arguments);
    User().Reach(side, place.point, place.facing);
    Program& program = player.GetProgram();
    while (User().Reaching(side) && program.Running()) program.Step();
}

template <bool Down>
void Press(ScriptPlayer& /*player*/, Arguments& arguments) {
    if (arguments.Accept("mouse")) {
        const auto button = static_cast<MouseButton>(arguments.Choice({"left", "right"}));
        return Use<Input>().ReportButton(button, Down);
    }
    const HandSide side = TakeSide(arguments);
    const int button = arguments.Choice({"trigger", "grip", "one", "two", "start"});
    User().Hand(side).buttons.Set(static_cast<ControllerButton>(button), Down);
}

void Stick(ScriptPlayer& /*player*/, Arguments& arguments) {
    const HandSide side = TakeSide(arguments);
    const Vec2 tilt{arguments.Number(), arguments.Number()};
    User().Hand(side).stick = glm::clamp(tilt, -1.f, 1.f);
}

void Shape(ScriptPlayer& /*player*/, Arguments& arguments) {
    const HandSide side = TakeSide(arguments);
    const std::string name = arguments.Text();
    const auto shape = HandShapeNamed(name);
    if (!shape) throw std::runtime_error("there is no pose '" + name + "'");
    User().Hand(side).shape = *shape;
}

/// The command, and then the frame in which it shows, so that a press is seen even when the next
/// line releases it and a screenshot finds the head where it was put.
Command Shown(Command command) {
    return [command](ScriptPlayer& player, Arguments& arguments) {
        command(player, arguments);
        player.GetProgram().Step();
    };
}

}  // namespace

void AddDeviceCommands(CommandTable& commands) {
    commands["input"] = Shown(ChooseInput);
    commands["head"] = Shown(Head);
    commands["look"] = Shown(Look);
    commands["aim"] = Shown(Aim);
    commands["reach"] = Reach;
    commands["press"] = Shown(Press<true>);
    commands["release"] = Shown(Press<false>);
    commands["stick"] = Shown(Stick);
    commands["pose"] = Shown(Shape);
}

}  // namespace Orvanta
