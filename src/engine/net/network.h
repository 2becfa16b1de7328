#pragma once

#include <chrono>

#include "engine/net/task.h"
#include "engine/scene/service.h"

namespace Engine {

/// Lets the tasks that wait on sockets go on, once a frame and on the main thread.
class Network final : public Service {
public:
    struct Context;

    /// Once a frame has spent this long on sockets, the rest waits for the next.
    static constexpr std::chrono::microseconds TimeSlice{1500};

    Network();
    ~Network() override;

    /// Waits by the wall clock, as the sockets' time-outs do.
    Task<> Pause(std::chrono::milliseconds duration);

    Context& Sockets() const { return *context; }

private:
    void Run(Phase phase) override;

    std::unique_ptr<Context> context;
};

}  // namespace Engine
