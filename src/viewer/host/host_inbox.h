#pragma once

#include <deque>

#include "engine/scene/service.h"
#include "viewer/host/host_line.h"

namespace Viewer {

/// Takes the host's commands between frames and runs them, in the order they came, as the next
/// frame begins.
class HostInbox final : public Engine::Service {
public:
    void Deliver(HostCommand command) { waiting.push_back(std::move(command)); }

    void Run(Engine::Phase phase) override;

private:
    std::deque<HostCommand> waiting;
};

}  // namespace Viewer
