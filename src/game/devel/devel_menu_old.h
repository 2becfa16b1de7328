#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "game/events/event_bus.h"

namespace Game {

/// The older developer panel, standing in a scene. Forming the Scissors pose with both hands within
/// 2 m of it shows or hides it, each time both hands are found in the pose. Its buttons switch the
/// frame-rate canvas and the flags' collider meshes, forget that the first tutorial has played,
/// open the product's site, and start or stop the application log.
class DevelMenuOld final : public Engine::Component {
public:
    static constexpr float ActivationDistance = 2;  ///< Metres from the player's head.
    static constexpr std::string_view StartLoggingText = "Spustit logování";
    static constexpr std::string_view StopLoggingText = "Zastavit logování";

    Engine::Ref<Engine::Object> content;
    std::vector<Engine::Ref<Engine::Object>> nestedObjects;  ///< Shown and hidden with `content`.
    Engine::Ref<Engine::Label> fpsText;
    Engine::Ref<Engine::Label> flagCollidersText;
    Engine::Ref<Engine::Label> versionText;
    Engine::Ref<Engine::Label> loggingText;
    bool leftActive = false;
    bool rightActive = false;
    std::string productSite;  ///< The address that `OpenBrowserButtonClicked` opens.

    bool Active() const;
    void SetActive(bool value) const;

    void ToggleFps();
    /// Only the colliders on active objects change their meshes at once.
    void ToggleFlagColliders();
    void UpdateTexts() const;
    void ResetTutorialButtonClicked() const;
    void OpenBrowserButtonClicked() const;
    void AppLoggingButtonClicked() const;

    void EventHandler(std::string_view eventId, const EventData& data);
    void CheckForActivation();

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
