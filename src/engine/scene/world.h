#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/scene/service.h"

namespace Engine {

struct Runtime;

struct WorldSettings {
    std::filesystem::path contentFolder;  ///< The cooked content, read-only.
    std::filesystem::path dataFolder;     ///< Persistent data; made when first written to.
    /// Loads finish on a fixed frame, however long they take, so that runs can be repeated.
    bool deterministic = true;
    std::uint32_t seed = 1;
};

/// The scenes, services and clock of a running program. There is one at a time, and everything in
/// it belongs to the thread that made it.
class World {
public:
    /// The frame time of a headless run.
    static constexpr double FixedFrameTime = 1.0 / 72;

    explicit World(WorldSettings settings = {});
    ~World();

    /// Throws if there is none.
    static World& Current();

    const WorldSettings& Settings() const { return settings; }

    /// Runs one frame, `seconds` after the last.
    void Step(double seconds = FixedFrameTime);

    /// Asks whoever steps the world to end the program.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    friend struct Runtime;

    void RunServices(Phase first, Phase last);

    WorldSettings settings;
    std::unique_ptr<Runtime> runtime;
    bool quitRequested = false;
};

}  // namespace Engine
