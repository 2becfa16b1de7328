/*
 * Drives the panel from two inputs: hand pose events, which show or hide it, and button clicks,
 * which flip the shared switches or start and stop the logger. A pose event passes through
 * EventHandler, which keeps one flag per hand, to CheckForActivation, which tests the distance and
 * flips visibility. The labels are derived: UpdateTexts reads what they show from the switches,
 * the app and the scene.
 */
#include "game/devel/devel_menu_old.h"

#include <glm/geometric.hpp>

#include "engine/input/link.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/service.h"
#include "engine/system/preferences.h"
#include "game/core/app.h"
#include "game/devel/app_logger.h"
#include "game/devel/devel_menu_switches.h"
#include "game/events/event_manager.h"
#include "game/interaction/pose_event.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "game/player/player.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"

namespace Game {

void DevelMenuOld::Awake() {
    UpdateTexts();
    SetActive(false);
    // Subscribed from Awake to OnDestroy rather than by visibility, so the pose is still heard
    // while the content is hidden and can bring it back.
    EventManager::Invoked.Subscribe(this, &DevelMenuOld::EventHandler);
}

void DevelMenuOld::OnDestroy() {
    EventManager::Invoked.Unsubscribe(this, &DevelMenuOld::EventHandler);
}

bool DevelMenuOld::Active() const { return content && content->ActiveSelf(); }

void DevelMenuOld::SetActive(bool value) const {
    if (content) content->SetActive(value);
    for (const Engine::Ref<Engine::Object>& nested : nestedObjects) {
        if (nested) nested->SetActive(value);
    }
}

void DevelMenuOld::EventHandler(std::string_view eventId, const EventData& data) {
    if (eventId != PoseEventDispatcher::HandPoseEvent) return;
    // The pointer form of any_cast yields null for another payload type instead of throwing.
    const auto* pose = std::any_cast<PoseEvent>(&data);
    if (pose == nullptr || pose->poseType != PoseType::Scissors) return;
    (pose->handType == PlayerHandType::Right ? rightActive : leftActive) = pose->active;
    // Left formed, then right formed, toggles once, on the second event. Releasing one hand and
    // forming it again toggles again, as the other flag is still set.
    if (leftActive && rightActive) CheckForActivation();
}

void DevelMenuOld::CheckForActivation() {
    const Player* player = Player::Instance();
    if (player == nullptr || !player->headReference) return;
    const float distance =
        glm::distance(player->HeadReference().Position(), GetObject().Position());
    // The limit is exclusive: 1.9 m toggles, exactly 2 m does not.
    if (distance >= ActivationDistance) return;
    SetActive(!Active());
    UpdateTexts();
}

void DevelMenuOld::UpdateTexts() const {
    if (fpsText) fpsText->SetText(DevelMenuSwitches::FpsText());
    if (flagCollidersText) flagCollidersText->SetText(DevelMenuSwitches::FlagCollidersText());
    const App* app = App::Instance();
    if (versionText) versionText->SetText("v" + (app ? app->version : std::string{}));
    if (loggingText) {
        // Whether a logger exists is itself the logging state, and the label offers the opposite
        // action.
        loggingText->SetText(Engine::Find<AppLogger>() ? StopLoggingText : StartLoggingText);
    }
}

void DevelMenuOld::ToggleFps() {
    DevelMenuSwitches::ToggleFps();
    UpdateTexts();
}

void DevelMenuOld::ToggleFlagColliders() {
    DevelMenuSwitches::ToggleFlagColliders(Engine::Include::Active);
    UpdateTexts();
}

void DevelMenuOld::ResetTutorialButtonClicked() const {
    Engine::Use<Engine::Preferences>().DeleteKey(
        GalleryRoomTutorialActivator::FirstTutorialPlayedKey);
}

void DevelMenuOld::OpenBrowserButtonClicked() const { Engine::OpenLink(productSite); }

void DevelMenuOld::AppLoggingButtonClicked() const {
    if (AppLogger* logger = Engine::Find<AppLogger>()) {
        Engine::Destroy(logger->GetObject());
        if (loggingText) loggingText->SetText(StartLoggingText);
        return;
    }
    Engine::CreateObject("AppLogger").AddComponent<AppLogger>();
    if (loggingText) loggingText->SetText(StopLoggingText);
}

}  // namespace Game
