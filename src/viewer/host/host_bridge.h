#pragma once

#include "engine/scene/component.h"
#include "game/events/event_bus.h"

namespace Viewer {

/// Stands in the viewer's lasting scene and sets up each scene that loads, as the host page would
/// have it: its data in the application's locale, and the set-up of what the scene holds.
class HostBridge final : public Engine::Component {
public:
    /// The set-up of a scene that has just loaded under `sceneName`.
    static void InitScene(const std::string& sceneName);

private:
    void Awake() override;
    void OnSceneEvent(std::string_view eventId, const Game::EventData& data);
};

}  // namespace Viewer
