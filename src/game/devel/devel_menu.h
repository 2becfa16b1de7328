#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/events/event_bus.h"

namespace Engine {
class Label;
}

namespace Game {

class InGameMenu;

/// The hidden menu for developers and testers, made once at start and kept for the run. It opens
/// and closes through the `InGameMenu` on its object, with sound, and closes itself when a scene
/// starts loading or the player walks away from it. Its tabs select which pages are shown.
class DevelMenu final : public Engine::Component {
public:
    /// Metres from the player's feet beyond which an open menu closes.
    static constexpr float MaxPlayerDistance = 2.0f;

    Engine::Ref<Engine::Label> versionText;

    bool Opened() const;
    /// Opens or closes it, unless it is so already.
    void SetOpened(bool value);
    void Open();
    void Close();

    /// Selects the tabs of this id and shows exactly the pages of it, hidden ones included. An id
    /// that nothing carries leaves every tab unselected and every page hidden.
    void SwitchButtonClicked(const std::string& buttonId);

    void HandleEvent(std::string_view eventType, const EventData& data);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<InGameMenu> inGameMenu;
};

}  // namespace Game
