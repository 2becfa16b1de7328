/*
 * Builds the world for the chosen edition, opens the first scene and advances it frame by frame.
 * The constructor registers either the museum's scenes or the viewer's, then opens one of them,
 * then the devices. After that the caller alternates Running and Step, and asks for
 * MissedScreenshots at the end. Signals reach the loop through one shared flag.
 */
#include "app/program.h"

#include <csignal>
#include <cstdio>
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
#include "game/core/scene_request.h"
#include "scenes/museum.h"
#include "scenes/viewer/viewer_scenes.h"
#include "viewer/host/host_settings.h"

namespace Orvanta {
namespace {

// Written by the signal handler and read by Running; volatile sig_atomic_t is the type that the
// language allows for this.
volatile std::sig_atomic_t signalled = 0;

Engine::WorldSettings WorldSettingsFor(const Options& options) {
    // Loads finish on a fixed frame only if the run is headless and steadyLoads is on.
    Engine::WorldSettings settings{ContentFolder(options), DataFolder(options),
                                   options.headless && options.steadyLoads};
    // A headless run keeps the default seed, so that random choices do not differ from run to run.
    if (!options.headless) settings.seed = std::random_device()();
    return settings;
}

Scenes::Edition EditionFor(const Options& options) {
    Scenes::Edition edition{options.locale, BuildInfo::Version, Scenes::Settings::Load()};
    std::vector<std::string> known;
    for (const auto& entry : edition.settings.locales) known.push_back(entry.locale);
    // An unknown locale stops the program here, before any scene is registered, with the known
    // ones listed.
    if (std::ranges::find(known, options.locale) == known.end()) {
        throw UsageError(fmt::format("unknown locale '{}'; the locales are: {}", options.locale,
                                     fmt::join(known, " ")));
    }
    return edition;
}

/// A mistake in one is told, and the setting keeps its value.
void ApplyHostSettings(const Options& options) {
    for (const std::string& setting : options.hostSettings) {
        try {
            Viewer::ApplyHostSetting(setting);
        } catch (const std::exception& error) {
            std::fputs(fmt::format("orvanta: --set {}: {}\n", setting, error.what()).c_str(),
                       stderr);
        }
    }
}

}  // namespace

Program::Program(Options given)
    : options(std::move(given)), trace(options.trace), world(WorldSettingsFor(options)) {
    // The order matters: scenes are registered before one is looked up by label, host settings are
    // applied before the viewer's scene opens, and devices come last, so that a wrong label is
    // reported before a window appears.
    const Scenes::Edition edition = EditionFor(options);
    if (options.viewer.empty() && !options.screenshots) {
        Scenes::AddMuseumScenes(Engine::Use<Engine::Catalogue>(), edition);
    } else {
        Scenes::AddViewerScenes(Engine::Use<Engine::Catalogue>(), edition);
        ApplyHostSettings(options);
        // With "-" the script itself comes from standard input, and a host reader would take lines
        // away from it.
        if (options.script != "-") host.emplace();
    }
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
    if (options.screenshots) return OpenScreenshots();
    if (!options.viewer.empty()) return OpenViewer();
    auto& catalogue = Engine::Use<Engine::Catalogue>();
    const std::string label = options.scene.empty() ? Game::AppScene::MainScene : options.scene;
    if (!catalogue.HasScene(label)) {
        throw UsageError(fmt::format("unknown scene '{}'; the scenes are: {}", label,
                                     fmt::join(catalogue.SceneLabels(), " ")));
    }
    catalogue.OpenSceneNow(label);
    // A scene that brings neither an App nor an AppScene cannot run alone. This can be seen only
    // once it is open, so the check follows the load.
    if (!Game::App::Instance() && !Engine::Find<Game::AppScene>()) {
        throw UsageError(fmt::format("the scene '{}' only shows inside another one", label));
    }
}

void Program::OpenViewer() {
    auto& catalogue = Engine::Use<Engine::Catalogue>();
    // Only the label is checked here; the whole request, such as "pwr_reactor:autoPlayAnimation",
    // is passed on below.
    const std::string label = Game::SceneRequest::Parse(options.viewer).label;
    // The main scene carries the viewer's application rather than being something to show, so it
    // is refused as a request and left out of the list of choices.
    if (label == Game::AppScene::MainScene || !catalogue.HasScene(label)) {
        std::vector<std::string> known = catalogue.SceneLabels();
        std::erase(known, Game::AppScene::MainScene);
        throw UsageError(fmt::format("unknown viewer scene '{}'; the scenes are: {}", label,
                                     fmt::join(known, " ")));
    }
    // The application asks for it, parameters and all, as it starts.
    Game::App::InitialSceneOverride = options.viewer;
    catalogue.OpenSceneNow(Game::AppScene::MainScene);
}

void Program::OpenScreenshots() {
    auto& catalogue = Engine::Use<Engine::Catalogue>();
    catalogue.OpenSceneNow(Game::AppScene::MainScene);
    auto& tool = Engine::CreateObject("Screenshots").AddComponent<Viewer::ScreenshotsManager>();
    // Of its list, the exhibits that this build has.
    std::erase_if(tool.scenes, [&](const std::string& id) { return !catalogue.HasScene(id); });
    // The viewer opens on the first of them, in place of the museum's gallery.
    if (!tool.scenes.empty()) Game::App::InitialSceneOverride = tool.scenes.front();
    screenshots = tool;
}

void Program::Step() {
    if (host) host->TakeLines();
    // Headless frames advance by a fixed time however long they really take; otherwise the clock
    // gives the real time passed, with its cap on stalls.
    world.Step(options.headless ? Engine::World::FixedFrameTime : clock.Tick());
    WatchDevices();
}

bool Program::Running() const {
    // A signal, a quit request from the world or a finished screenshot tool each ends the loop. A
    // signal takes effect between frames, so the current step completes.
    return !signalled && !world.QuitRequested() && !(screenshots && screenshots->Finished());
}

// Zero when no screenshots were asked for, which main takes as success.
int Program::MissedScreenshots() const { return screenshots ? screenshots->Missed() : 0; }

void EndOnSignals() {
    // Without SA_RESTART, so that a wait for a script's next line ends too.
    struct sigaction action {};
    // The handler only sets the flag, since little else may be done inside a signal handler.
    action.sa_handler = [](int) { signalled = 1; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Writing to a pipe whose reader has gone then fails with EPIPE instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace Orvanta
