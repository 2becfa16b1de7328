/*
 * Runs the video tutorial as a chain of two delayed calls: Start schedules StartTutorial, which in
 * turn schedules PlayVideoTutorial. Progress lives in those pending calls, so Waiting asks for
 * them and EventHandler calls the tutorial off by cancelling them. The static flag keeps a second
 * visit to the room in the same run from scheduling the chain again.
 */
#include "game/tutorial/gallery_room_tutorial_activator.h"

#include "engine/scene/find.h"
#include "engine/system/preferences.h"
#include "game/core/app.h"
#include "game/events/event_manager.h"
#include "game/level/player_teleport_detector.h"
#include "game/menus/in_game_menu.h"
#include "game/menus/scene_menu.h"
#include "game/robot/robot_location.h"

namespace Game {

using namespace Engine;

bool GalleryRoomTutorialActivator::Waiting() const {
    return CallPending(&GalleryRoomTutorialActivator::StartTutorial) ||
           CallPending(&GalleryRoomTutorialActivator::PlayVideoTutorial);
}

void GalleryRoomTutorialActivator::StartTutorial() {
    if (greetingLocation) greetingLocation->MoveRobot();
    CallLater(&GalleryRoomTutorialActivator::PlayVideoTutorial, GreetingWalkTime);
}

void GalleryRoomTutorialActivator::PlayVideoTutorial() {
    // Stored only when the video is due, so a first run that ends during the wait or the walk
    // counts as the first again next time.
    if (isFirstTutorial) Use<Preferences>().SetInt(FirstTutorialPlayedKey, 1);
    if (auto* menu = Find<SceneMenu>()) menu->OpenAndPlayTutorial();
}

void GalleryRoomTutorialActivator::Start() {
    isFirstTutorial = Use<Preferences>().GetInt(FirstTutorialPlayedKey, 0) == 0;
    if (!App::Instance() || TutorialPlayed) return;
    TutorialPlayed = true;
    // The first run walks at 2 s and plays at 3.5 s; later runs walk at 6 s and play at 7.5 s.
    CallLater(&GalleryRoomTutorialActivator::StartTutorial,
              isFirstTutorial ? FirstStartDelay : LaterStartDelay);
}

void GalleryRoomTutorialActivator::OnEnable() {
    EventManager::Invoked.Subscribe(this, &GalleryRoomTutorialActivator::EventHandler);
}

void GalleryRoomTutorialActivator::OnDisable() {
    EventManager::Invoked.Unsubscribe(this, &GalleryRoomTutorialActivator::EventHandler);
}

// On the first visit ever nothing calls it off.
void GalleryRoomTutorialActivator::EventHandler(std::string_view eventId, const EventData&) {
    if (isFirstTutorial) return;
    if (eventId == InGameMenu::InGameMenuOpenedEvent ||
        eventId == PlayerTeleportDetector::PlayerTeleportedEvent) {
        CancelCall(&GalleryRoomTutorialActivator::StartTutorial);
        CancelCall(&GalleryRoomTutorialActivator::PlayVideoTutorial);
    }
}

}  // namespace Game
