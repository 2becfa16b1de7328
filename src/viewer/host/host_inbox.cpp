#include "viewer/host/host_inbox.h"

#include <utility>

#include "engine/system/log.h"
#include "viewer/command_processor.h"

namespace Viewer {

void HostInbox::Run(Engine::Phase phase) {
    if (phase != Engine::Phase::Input) return;
    // Taken whole first: what these commands bring about waits for the next frame's turn.
    std::deque<HostCommand> now = std::exchange(waiting, {});
    for (const HostCommand& command : now) {
        // One command's failure is its own: those after it still run.
        try {
            CommandProcessor::ProcessCommand(command.command, command.data);
        } catch (const std::exception& error) {
            Engine::Log::Error("The host command {} \"{}\" failed: {}", command.command,
                               command.data, error.what());
        }
    }
}

}  // namespace Viewer
