#pragma once

#include "engine/scene/object.h"
#include "game/events/event_manager.h"
#include "game/interaction/pose_event.h"
#include "game/player/borrowed_controller_rays.h"

namespace Engine {
class AudioTrigger;
}

namespace Game {

/// Implemented by components on a menu's own object.
class InGameMenuListener {
public:
    virtual void OnOpen() {}
    virtual void OnClose() {}

protected:
    ~InGameMenuListener() = default;
};

/// A menu that opens in front of the player, with the controller rays on. At most one is open.
class InGameMenu final : public Engine::Component {
public:
    /// Both carry the menu, as a `Ref<InGameMenu>`.
    static constexpr std::string_view InGameMenuOpenedEvent = "InGameMenuOpenedEvent";
    static constexpr std::string_view InGameMenuClosedEvent = "InGameMenuClosedEvent";

    bool isDefaultGameMenu = true;  ///< The Start button toggles it.
    Engine::Ref<Engine::AudioTrigger> menuOpenAudio;
    Engine::Ref<Engine::AudioTrigger> menuCloseAudio;
    PoseType openHandPose = PoseType::Undefined;
    PoseType closeHandPose = PoseType::Undefined;
    Engine::Ref<Engine::Object> content;  ///< Shown exactly while the menu is open.
    bool openLock = false;   ///< Keeps the button and the pose from opening it, but not `Open`.
    bool closeLock = false;  ///< The same for closing.

    static InGameMenu* OpenedInstance() { return openedInstance.Get(); }

    bool Opened() const { return content && content->ActiveSelf(); }
    void Open(bool playAudio);
    void Close(bool playAudio);
    /// Whether it is open while the player's feet are more than `metres` from it.
    bool LeftBehind(float metres) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void EventHandler(std::string_view eventId, const EventData& data);
    void ToggleUnlessLocked();
    void PlaceInFrontOfPlayer();
    Engine::Routine PlayOpenAudio();

    static inline Engine::Ref<InGameMenu> openedInstance;
    BorrowedControllerRays rays;
};

}  // namespace Game
