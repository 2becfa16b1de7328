/*
 * Looks a command up by name in a fixed table and calls its handler with the text argument. The
 * handlers keep no state: each finds its receiver in the scene at the moment of the call, so a
 * command works on whatever is loaded then. A new command needs a handler and an entry in
 * `Commands`, whose declared size has to grow with it.
 */
#include "viewer/command_processor.h"

#include <array>

#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "game/core/app_scene.h"
#include "game/core/scene_loader.h"
#include "game/core/scene_request.h"
#include "viewer/host/command_targets.h"

namespace Viewer {
namespace {

using Engine::Find;
using Engine::Log::Info;

/// Only the exact text "true" is true.
bool TrueText(const std::string& data) { return data == "true"; }

// For the log only: `TrueText` would not take "True" back as true.
const char* Written(bool value) { return value ? "True" : "False"; }

// The check compares the parsed label, not the raw text, while the loader is given the text as it
// came.
void LoadScene(const std::string& data) {
    // The lasting scene holds the loader and this bridge: loaded in the exhibit's place, it would
    // leave no exhibit and a second of each.
    if (Game::SceneRequest::Parse(data).label == Game::AppScene::MainScene) {
        Engine::Log::Error("LoadScene: {} is the viewer's own scene, not an exhibit", data);
        return;
    }
    if (Game::SceneLoader* loader = Game::SceneLoader::Instance()) loader->LoadScene(data);
}

void SelectFlag(const std::string& data) {
    Info("SelectFlag: {}", data);
    if (FlagCommands* flags = Find<FlagCommands>()) flags->ActivateFlagById(data, true);
}

// The two receivers are looked up separately, so a scene without flags still gets its camera
// moved.
void SetSceneDefaultView(const std::string& /*data*/) {
    Info("SetSceneDefaultView");
    if (FlagCommands* flags = Find<FlagCommands>()) flags->DeactivateActiveFlag();
    if (CameraCommands* camera = Find<CameraCommands>()) camera->SetSceneDefaultCameraTarget(true);
}

void ToggleFlagsVisibility(const std::string& data) {
    const bool visible = TrueText(data);
    Info("ToggleFlagsVisibility: {}", Written(visible));
    // The value is inverted on the way: "true" passes false, while any other text, "True" and the
    // empty text included, passes true.
    if (FlagCommands* flags = Find<FlagCommands>()) flags->SwitchFlagContentView(!visible);
}

void ToggleLoopAnimationVisibility(const std::string& data) {
    const bool visible = TrueText(data);
    Info("ToggleLoopAnimationVisibility: {}", Written(visible));
    if (AnimationCommands* animations = Find<AnimationCommands>()) {
        animations->ToggleLoopAnimationVisibility(visible);
    }
}

void DetailPopupClosed(const std::string& data) {
    Info("DetailPopupClosed: {}", data);
    if (FlagCommands* flags = Find<FlagCommands>()) flags->DeactivateActiveFlag();
}

struct NamedCommand {
    std::string_view name;
    void (*run)(const std::string&);
};

/// In the order in which the names are tried.
constexpr std::array<NamedCommand, 6> Commands{{
    {"LoadScene", LoadScene},
    {"SelectFlag", SelectFlag},
    {"SetSceneDefaultView", SetSceneDefaultView},
    {"ToggleFlagsVisibility", ToggleFlagsVisibility},
    {"ToggleLoopAnimationVisibility", ToggleLoopAnimationVisibility},
    {"DetailPopupClosed", DetailPopupClosed},
}};

}  // namespace

void CommandProcessor::ProcessCommand(const std::string& command, const std::string& data) {
    // The first match ends the search, so of two entries with the same name the later would never
    // run.
    for (const NamedCommand& entry : Commands) {
        if (entry.name == command) return entry.run(data);
    }
}

}  // namespace Viewer
