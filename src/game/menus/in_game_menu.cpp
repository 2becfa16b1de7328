/*
 * Opens and closes a menu and keeps a static reference to the open one, shared by all menus, so
 * that opening a second closes the first. The Start button and the hand poses both end in
 * ToggleUnlessLocked, which heeds the locks; direct calls of Open and Close pass them by.
 */
#include "game/menus/in_game_menu.h"

#include "engine/interaction/audio_trigger.h"
#include "engine/scene/message.h"
#include "engine/xr/xr_input.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "game/player/player.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float Distance = 0.6f;
// Both as parts of the player's height.
constexpr float MenuHeight = 0.85f;
constexpr float ViewpointDrop = 0.1f;

}  // namespace

void InGameMenu::Open(bool playAudio) {
    // The other menu closes first, so it has returned its rays before this one borrows them.
    if (openedInstance && openedInstance != this) openedInstance->Close(false);
    rays.Borrow();
    if (content) content->SetActive(true);
    openedInstance = this;
    if (playAudio) StartRoutine(PlayOpenAudio());
    PlaceInFrontOfPlayer();
    Send(GetObject(), &InGameMenuListener::OnOpen);
    EventManager::Invoke(InGameMenuOpenedEvent, Ref<InGameMenu>(this));
}

void InGameMenu::Close(bool playAudio) {
    rays.Return();
    if (content) content->SetActive(false);
    // Cleared only if it names this menu: closing one that is not the current one must not wipe
    // the other's entry.
    if (openedInstance == this) openedInstance = nullptr;
    if (playAudio && menuCloseAudio) menuCloseAudio->PlayAudio();
    Send(GetObject(), &InGameMenuListener::OnClose);
    EventManager::Invoke(InGameMenuClosedEvent, Ref<InGameMenu>(this));
}

bool InGameMenu::LeftBehind(float metres) const {
    const Player* player = Player::Instance();
    if (!Opened() || !player) return false;
    // Height counts in this distance. A menu just placed for a player 1.8 tall is 0.6 ahead of the
    // feet and 1.53 above them, so already about 1.64 away; a smaller limit would be exceeded at
    // once.
    return glm::distance(player->Tranforms().Feet().Position(), GetObject().Position()) > metres;
}

void InGameMenu::Awake() {
    if (content) content->SetActive(false);
}

void InGameMenu::OnEnable() { EventManager::Invoked.Subscribe(this, &InGameMenu::EventHandler); }

void InGameMenu::OnDisable() { EventManager::Invoked.Unsubscribe(this, &InGameMenu::EventHandler); }

void InGameMenu::Update() {
    if (isDefaultGameMenu && Use<XrInput>().WentDown(ControllerButton::Start)) ToggleUnlessLocked();
}

void InGameMenu::EventHandler(std::string_view eventId, const EventData& data) {
    if (eventId != PoseEventDispatcher::HandPoseEvent) return;
    const auto* pose = std::any_cast<PoseEvent>(&data);
    // The pose that matters depends on the state, so one pose set for both opens and closes in
    // turn.
    if (pose && pose->active && pose->poseType == (Opened() ? closeHandPose : openHandPose)) {
        ToggleUnlessLocked();
    }
}

void InGameMenu::ToggleUnlessLocked() {
    if (Opened()) {
        if (!closeLock) Close(true);
    } else if (!openLock) {
        Open(true);
    }
}

void InGameMenu::PlaceInFrontOfPlayer() {
    const Player* player = Player::Instance();
    if (!player) return;
    const Object& feet = player->Tranforms().Feet();
    const Vec3 height = Axis::Up * player->PlayerHeight();
    const Vec3 position = feet.Position() + feet.Forward() * Distance + height * MenuHeight;
    const Vec3 viewpoint = player->HeadReference().Position() - height * ViewpointDrop;
    // The menu faces along the line from the viewpoint, a tenth of the player's height below the
    // head reference, to its own position.
    GetObject().SetWorldPose({position, LookRotation(position - viewpoint)});
}

// It waits so that the sound comes from where the menu has been put.
Routine InGameMenu::PlayOpenAudio() {
    co_await EndOfFrame();
    if (menuOpenAudio) menuOpenAudio->PlayAudio();
}

}  // namespace Game
