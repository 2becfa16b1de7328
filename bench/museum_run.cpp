#include "museum_run.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace Bench {
namespace {

constexpr double LongestLoad = 30;
constexpr std::string_view Loaded = "SceneLoaded";

Orvanta::Options Headless(const std::filesystem::path& dataFolder) {
    Orvanta::Options options;
    options.headless = true;
    options.dataFolder = dataFolder;
    return options;
}

}  // namespace

MuseumRun::MuseumRun() : program(Headless(data.Path())) {
    bool loaded = false;
    const Engine::SubscriptionId watch =
        program.GetTrace().written.Subscribe([&](const Orvanta::TraceLine& line) {
            if (line.kind == "event" && line.text.starts_with(Loaded)) loaded = true;
        });
    for (int frame = 0; frame < LongestLoad / Engine::World::FixedFrameTime; ++frame) {
        program.Step();
        if (!loaded) continue;
        program.GetTrace().written.Unsubscribe(watch);
        return;
    }
    throw std::runtime_error("the gallery room did not load");
}

void MuseumRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) program.Step();
}

}  // namespace Bench
