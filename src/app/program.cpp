#include "app/program.h"

#include <csignal>
#include <random>

#include <fmt/format.h>

#include "app/devices.h"
#include "app/folders.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/xr/xr_input.h"
#include "game/core/app.h"
#include "game/core/app_scene.h"
#include "scenes/museum.h"

namespace Orvanta {
namespace {

volatile std::sig_atomic_t signalled = 0;

Engine::WorldSettings WorldSettingsFor(const Options& options) {
    Engine::WorldSettings settings{ContentFolder(options), DataFolder(options),
                                   options.headless && options.steadyLoads};
    if (!options.headless) settings.seed = std::random_device()();
    return settings;
}

Scenes::Edition EditionFor(const Options& options) {
    Scenes::Edition edition{options.locale, BuildInfo::Version, Scenes::Settings::Load()};
    std::vector<std::string> known;
    for (const auto& entry : edition.settings.locales) known.push_back(entry.locale);
    if (std::ranges::find(known, options.locale) == known.end()) {
        throw UsageError(fmt::format("unknown locale '{}'; the locales are: {}", options.locale,
                                     fmt::join(known, " ")));
    }
    return edition;
}

}  // namespace

Program::Program(Options given)
    : options(std::move(given)), trace(options.trace), world(WorldSettingsFor(options)) {
    const Scenes::Edition edition = EditionFor(options);
    Scenes::AddMuseumScenes(Engine::Use<Engine::Catalogue>(), edition);
    Engine::Use<Engine::XrInput>().headsetType = edition.settings.headsetType;
    OpenDisplay();
    OpenFirstScene();
    OpenDevices(options);
}

void Program::OpenDisplay() {
    Engine::Use<Engine::Screen>().size = {options.width, options.height};
    Engine::Use<Engine::Renderer>().gizmos = options.gizmos;
}

void Program::OpenFirstScene() {
    auto& catalogue = Engine::Use<Engine::Catalogue>();
    const std::string label = options.scene.empty() ? Game::AppScene::MainScene : options.scene;
    if (!catalogue.HasScene(label)) {
        throw UsageError(fmt::format("unknown scene '{}'; the scenes are: {}", label,
                                     fmt::join(catalogue.SceneLabels(), " ")));
    }
    catalogue.OpenSceneNow(label);
    if (!Game::App::Instance() && !Engine::Find<Game::AppScene>()) {
        throw UsageError(fmt::format("the scene '{}' only shows inside another one", label));
    }
}

void Program::Step() {
    world.Step(options.headless ? Engine::World::FixedFrameTime : clock.Tick());
    WatchDevices();
}

bool Program::Running() const { return !signalled && !world.QuitRequested(); }

void EndOnSignals() {
    // Without SA_RESTART, so that a wait for a script's next line ends too.
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = 1; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace Orvanta
