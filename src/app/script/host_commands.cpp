#include <stdexcept>

#include "app/script/commands.h"
#include "viewer/host/host_inbox.h"

namespace Orvanta {
namespace {

/// Runs the frame that takes it in, so that the next line finds it done.
void Host(ScriptPlayer& player, Arguments& arguments) {
    if (player.GetProgram().GetOptions().viewer.empty()) {
        throw std::runtime_error("only the viewer takes host commands");
    }
    Viewer::HostCommand command{.command = arguments.Text()};
    if (!arguments.Empty()) command.data = arguments.Text();
    Engine::Use<Viewer::HostInbox>().Deliver(std::move(command));
    player.GetProgram().Step();
}

}  // namespace

void AddHostCommands(CommandTable& commands) { commands["host"] = Host; }

}  // namespace Orvanta
