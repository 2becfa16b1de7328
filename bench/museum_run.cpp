/*
 * Runs the program headless and steps it frame by frame for the measurements. Every step passes
 * through `TimedStep`, so the pacing chosen at construction also holds while the room loads, while
 * tables fill and during any wait. Time limits are turned into numbers of frames, so they bound
 * the program's time, not the clock on the wall.
 */
#include "museum_run.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_table.h"

namespace Bench {
namespace {

constexpr double LongestLoad = 30;
/// Nine tables, each loading after the one before and then growing its model.
constexpr double LongestFilling = 60;
/// After the last model has come: its growth, and its flags' fade.
constexpr double GrowingTime = 1.5;
constexpr std::string_view Loaded = "SceneLoaded";

Orvanta::Options Headless(const std::filesystem::path& dataFolder, MuseumRun::Loads loads) {
    Orvanta::Options options;
    options.headless = true;
    options.dataFolder = dataFolder;
    options.steadyLoads = loads == MuseumRun::Loads::Steady;
    return options;
}

}  // namespace

// Members are made in the order they are declared: the scratch folder and `loads` must come before
// the program, and the program before the script player that refers to it.
MuseumRun::MuseumRun(Loads loads)
    : loads(loads),
      program(Headless(data.Path(), loads)),
      script(std::make_unique<Orvanta::ScriptPlayer>(program)) {
    bool loaded = false;
    const Engine::SubscriptionId watch =
        program.GetTrace().written.Subscribe([&](const Orvanta::TraceLine& line) {
            if (line.kind == "event" && line.text.starts_with(Loaded)) loaded = true;
        });
    for (int frame = 0; frame < LongestLoad / Engine::World::FixedFrameTime; ++frame) {
        Step();
        if (!loaded) continue;
        // The handler writes to the local `loaded`, so it must be gone before the constructor
        // returns.
        program.GetTrace().written.Unsubscribe(watch);
        return;
    }
    throw std::runtime_error("the gallery room did not load");
}

void MuseumRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) TimedStep();
}

double MuseumRun::TimedStep() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    program.Step();
    // Taken before the pause, so the figure holds the step alone. A step that overran its frame
    // time is followed by no pause, as the moment to wake has already passed.
    const Clock::duration taken = Clock::now() - start;
    if (loads == Loads::AsHeadset) {
        std::this_thread::sleep_until(start +
                                      std::chrono::duration<double>(Engine::World::FixedFrameTime));
    }
    return std::chrono::duration<double, std::milli>(taken).count();
}

void MuseumRun::StepUntil(const std::function<bool()>& done, double seconds,
                          std::string_view what) {
    // The condition is tested before each step, so one that already holds costs no frame; the test
    // after the loop covers the last step.
    for (int frame = 0; frame < seconds / Engine::World::FixedFrameTime; ++frame) {
        if (done()) return;
        Step();
    }
    if (!done()) throw std::runtime_error(fmt::format("{} within {} s", what, seconds));
}

void MuseumRun::FillTables() {
    StepUntil(
        [] {
            const auto tables = Engine::FindAll<Game::GalleryTable>();
            // `all_of` is true of an empty list, so without the first test the wait would end
            // before any table exists.
            return !tables.empty() && std::ranges::all_of(tables, [](const auto* table) {
                return table->LoadedGalleryModel() != nullptr;
            });
        },
        LongestFilling, "the gallery's tables did not all fill");
    Step(static_cast<int>(GrowingTime / Engine::World::FixedFrameTime));
}

}  // namespace Bench
