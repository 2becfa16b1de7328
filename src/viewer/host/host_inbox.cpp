#include "viewer/host/host_inbox.h"

#include <utility>

#include "viewer/command_processor.h"

namespace Viewer {

void HostInbox::Run(Engine::Phase phase) {
    if (phase != Engine::Phase::Input) return;
    // A command may load a scene, which delivers nothing here, so the queue cannot grow meanwhile;
    // it is taken whole all the same, so that nothing delivered during the run waits a frame less.
    std::deque<HostCommand> now = std::exchange(waiting, {});
    for (const HostCommand& command : now) {
        CommandProcessor::ProcessCommand(command.command, command.data);
    }
}

}  // namespace Viewer
