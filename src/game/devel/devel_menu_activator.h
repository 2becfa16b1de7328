#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/events/event_bus.h"

namespace Game {

class DevelMenu;

/// Opens and closes the developer menu on its object. Scissors formed on both hands toggles it,
/// then nothing toggles it again until both have not been held together for a second. Holding
/// buttons One and Two, on one controller or across both, opens it after two seconds; pressing
/// both while it is open closes it at once.
class DevelMenuActivator final : public Engine::Component {
public:
    /// Seconds that the pose toggle stays locked after both hands were last seen in Scissors.
    static constexpr float ToggleLockTime = 1.0f;
    /// Seconds that One and Two are held before the menu opens.
    static constexpr float OpenHoldTime = 2.0f;

    Engine::Ref<DevelMenu> develMenu;

    /// Does nothing while locked.
    void ToggleDevelMenu();
    /// Locks the toggle for `ToggleLockTime` from now, renewing a lock that holds.
    void LockToggleTemp();
    void LockToggle() { toggleLocked = true; }
    void UnlockToggle() { toggleLocked = false; }
    /// Opens the menu unless it is open already.
    void OpenDevelMenuDelayed();

    void HandleEvent(std::string_view eventType, const EventData& data);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool leftGestureActive = false;
    bool rightGestureActive = false;
    bool buttonOneActive = false;
    bool buttonTwoActive = false;
    bool toggleLocked = false;
};

}  // namespace Game
