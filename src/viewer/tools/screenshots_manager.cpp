#include "viewer/tools/screenshots_manager.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "game/core/scene_loader.h"
#include "game/core/scenes_list.h"
#include "game/events/app_events.h"
#include "game/events/event_manager.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/tools/desktop_folder.h"

namespace Viewer {
namespace {

/// A request made while a load runs would be dropped, and a picture taken then would show the
/// scene before it.
bool LoadRunning() {
    const Game::SceneLoader* loader = Game::SceneLoader::Instance();
    return loader && loader->Loading();
}

}  // namespace

ScreenshotsManager::ScreenshotsManager()
    : scenes(Game::ScenesList::Scenes.begin(), Game::ScenesList::Scenes.end()) {}

void ScreenshotsManager::Awake() {
    Engine::KeepAcrossScenes(GetObject());
    Game::EventManager::Invoked.Subscribe(this, &ScreenshotsManager::OnSceneEvent);
}

void ScreenshotsManager::Start() { StartRoutine(TakeScreenshots()); }

void ScreenshotsManager::OnSceneEvent(std::string_view eventId, const Game::EventData& data) {
    if (eventId != Game::AppEvents::SceneLoaded) return;
    const auto* sceneName = std::any_cast<std::string>(&data);
    loadedScene = sceneName ? *sceneName : std::string();
}

Engine::Routine ScreenshotsManager::TakeScreenshots() {
    while (currentSceneIndex < static_cast<int>(scenes.size())) {
        const std::string sceneId = scenes[currentSceneIndex++];
        co_await Engine::Seconds(WaitBeforeLoad);
        while (LoadRunning()) co_await Engine::NextFrame();
        loadedScene.clear();
        if (Game::SceneLoader* loader = Game::SceneLoader::Instance()) loader->LoadScene(sceneId);
        co_await Engine::Seconds(WaitAfterLoad);
        // A large scene may take longer than the wait.
        while (LoadRunning()) co_await Engine::NextFrame();
        if (loadedScene != sceneId) {
            // What is shown is another scene, which must not be saved under this one's name.
            Engine::Log::Error("No screenshot of {}: the scene did not load", sceneId);
            ++missed;
        } else if (!TakeScreenshot(sceneId)) {
            ++missed;
        }
    }
    co_await Engine::NextFrame();
    finished = true;
}

bool ScreenshotsManager::TakeScreenshot(const std::string& sceneId) {
    const SceneCamera* sceneCamera = SceneCamera::Instance();
    const Engine::Camera* camera = sceneCamera ? sceneCamera->QuarnCamera() : nullptr;
    if (!camera) {
        Engine::Log::Error("Nebyla nalezena SceneCamera.");
        return false;
    }
    try {
        const Engine::Picture picture =
            Engine::Use<Engine::Renderer>().Render(*camera, {width, height}, Samples);
        const std::filesystem::path folder = DesktopFolder() / FolderName;
        std::filesystem::create_directories(folder);
        // Joining adds no second separator to a folder that ends with one.
        const std::filesystem::path file = folder / (sceneId + ".jpg");
        Engine::WriteJpeg(picture, file, JpegQuality);
        Engine::Log::Info("Screenshot ulozen do: {}", file.string());
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace Viewer
