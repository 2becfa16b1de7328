/*
 * Adds the script commands for the desktop: pictures of the screen, and reports of mouse, wheel
 * and touch to `Input`. The reporting commands are wrapped so that a frame follows each of them,
 * while a screenshot takes the picture without stepping. `press` and `release` are wrapped around
 * whatever the table already holds for them.
 */
#include "app/script/commands.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace Orvanta {
namespace {

using namespace Engine;

Vec2 ScreenPoint(Arguments& arguments) {
    // Read into a variable first, so that x is taken from the line before y.
    const float x = arguments.Number();
    return {x, arguments.Number()};
}

void Screenshot(ScriptPlayer&, Arguments& arguments) {
    const std::string file = arguments.Text();
    WritePng(Use<Renderer>().Screenshot(), file);
}

void MoveMouse(Arguments& arguments) { Use<Input>().ReportMouse(ScreenPoint(arguments)); }

void TurnWheel(Arguments& arguments) { Use<Input>().ReportWheel(arguments.Number()); }

void MoveFinger(Arguments& arguments) {
    const int finger = arguments.Integer();
    // `touch 0 up` lifts finger 0, while `touch 0 100 200` puts or moves it there; `Accept` leaves
    // a coordinate in place for `ScreenPoint`.
    if (arguments.Accept("up")) return Use<Input>().ReportTouchEnd(finger);
    Use<Input>().ReportTouch(finger, ScreenPoint(arguments));
}

/// Runs one frame after the report, so that the next line finds it taken in.
Command Reporting(std::function<void(Arguments&)> report) {
    return [report = std::move(report)](ScriptPlayer& player, Arguments& arguments) {
        report(arguments);
        player.GetProgram().Step();
    };
}

/// Lets `press` or `release` name the mouse as well as whatever it could name before.
void AddMouseButtons(Command& command, bool down) {
    const Command mouse = Reporting([down](Arguments& arguments) {
        const bool left = arguments.Choice({"left", "right"}) == 0;
        Use<Input>().ReportButton(left ? MouseButton::Left : MouseButton::Right, down);
    });
    // `others` copies the earlier command before it is overwritten. A word other than `mouse` is
    // not consumed, so that command still sees its full line. If there was none, the mouse takes
    // the line even without the word `mouse`.
    command = [mouse, others = command](ScriptPlayer& player, Arguments& arguments) {
        (arguments.Accept("mouse") || !others ? mouse : others)(player, arguments);
    };
}

}  // namespace

void AddDesktopCommands(CommandTable& commands) {
    commands["screenshot"] = Screenshot;
    commands["mouse"] = Reporting(MoveMouse);
    commands["wheel"] = Reporting(TurnWheel);
    commands["touch"] = Reporting(MoveFinger);
    AddMouseButtons(commands["press"], true);
    AddMouseButtons(commands["release"], false);
}

}  // namespace Orvanta
