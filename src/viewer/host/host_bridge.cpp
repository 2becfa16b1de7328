#include "viewer/host/host_bridge.h"

#include "engine/scene/find.h"
#include "game/events/app_events.h"
#include "game/events/event_manager.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/scene_data.h"
#include "viewer/subtitles/subtitles_manager.h"
#include "viewer/tools/collider_visualizer_manager.h"

namespace Viewer {

void HostBridge::InitScene(const std::string& sceneName) {
    // Each part of the viewer that the host would set up takes its turn here, in this order.
    if (SceneData* data = SceneData::Instance()) data->Init(sceneName);
    SceneCamera* camera = SceneCamera::Instance();
    if (camera) camera->Init();
    // The flags follow the view of the camera that has just taken the default view.
    FlagsManager* flags = FlagsManager::Instance();
    if (flags && camera) flags->Init(camera->QuarnCamera());
    if (auto* colliders = Engine::Find<ColliderVisualizerManager>()) colliders->Init();
    if (SceneAnimationsManager* animations = SceneAnimationsManager::Instance()) animations->Init();
    if (SubtitlesManager* subtitles = SubtitlesManager::Instance()) subtitles->Init(sceneName);
}

void HostBridge::Awake() { Game::EventManager::Invoked.Subscribe(this, &HostBridge::OnSceneEvent); }

void HostBridge::OnSceneEvent(std::string_view eventId, const Game::EventData& data) {
    if (eventId != Game::AppEvents::SceneLoaded) return;
    const auto* sceneName = std::any_cast<std::string>(&data);
    InitScene(sceneName ? *sceneName : std::string());
}

}  // namespace Viewer
