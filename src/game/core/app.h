#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/events/event_manager.h"
#include "game/localization/string_table.h"

namespace Game {

class Player;

/// The one application object, which lasts the run. It starts everything, owns the player, holds
/// the templates that levels build from, and prepares each scene that is loaded.
class App final : public Engine::Component {
public:
    static constexpr std::string_view PlayerCreatedEvent = "PlayerCreatedEvent";
    static constexpr std::string_view PlayerReleasedEvent = "PlayerReleasedEvent";

    /// The scene to open at start in place of the gallery room.
    static inline std::string InitialSceneOverride;

    /// Carries the head pose while there is no player.
    Engine::Ref<Engine::Object> mockupPlayer;
    Engine::Template playerPrefab;
    Engine::Template robotCharacterPrefab;
    Engine::Template robotXRInteractionPrefab;
    Engine::Template sceneMenuPrefab;
    Engine::Template develMenuPrefab;
    Engine::Template flag3DPrefab;
    Engine::Template robotSceneTutorialPrefab;
    std::string version;

    /// Null in a content scene that was opened on its own.
    static App* Instance();

    const Engine::Template& RobotCharacterPrefab() const { return robotCharacterPrefab; }
    const Engine::Template& RobotXRInteractionPrefab() const { return robotXRInteractionPrefab; }
    const Engine::Template& SceneMenuPrefab() const { return sceneMenuPrefab; }
    const Engine::Template& Flag3DPrefab() const { return flag3DPrefab; }

    const std::string& Locale() const { return locale; }
    /// Reloads the string table at once.
    void SetLocale(std::string value);
    void LoadLocalization();
    /// The key in brackets if the table lacks it.
    std::string GetLocalizedText(std::string_view key) const;
    std::string GetGalleryRoomSceneName() const;
    float GetRobotVolume() const;
    std::string GetVideoTutorialLocale() const;

    /// Null between `ReleasePlayer` and the next `CreatePlayer`.
    Player* CurrentPlayer() const { return player.Get(); }
    /// Releases the present one first. The event carries a `Ref<Player>`.
    void CreatePlayer();
    void ReleasePlayer();
    /// Puts the new player where the last one stood, for when the scene has stayed after all.
    void RestorePlayerPlace() const;
    /// Gives the player picture and sound, and the lasers that the scene allows.
    static void WakePlayer();

    void EventHandler(std::string_view eventId, const EventData& data);
    void InitLoadedScene(const std::string& sceneName);

private:
    void Awake() override;
    void Start() override;

    static void TurnCameraOn();
    /// Gives every laser the switch of the scene's `AppScene`; without one they stay as they are.
    static void ApplyLaserSwitch();

    Engine::Ref<Player> player;
    Engine::Pose lastRigPose;
    StringTable localization;
    std::string locale = "en";
};

/// `App::GetLocalizedText`, or the key in brackets where there is no `App`.
std::string Localized(std::string_view key);

}  // namespace Game
