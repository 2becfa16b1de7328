/*
 * Opens and closes the developer menu on the same object in two ways. Pose events from both hands
 * toggle it at once, followed by a short lock. Two controller buttons, polled in Update, close an
 * open menu at once but open a closed one only after a hold.
 */
#include "game/devel/devel_menu_activator.h"

#include "engine/scene/object.h"
#include "engine/xr/xr_input.h"
#include "game/devel/devel_menu.h"
#include "game/events/event_manager.h"
#include "game/interaction/pose_event.h"
#include "game/interaction/pose_event_dispatcher.h"

namespace Game {

using namespace Engine;

void DevelMenuActivator::ToggleDevelMenu() {
    if (!toggleLocked && develMenu) develMenu->SetOpened(!develMenu->Opened());
}

void DevelMenuActivator::LockToggleTemp() {
    toggleLocked = true;
    // Drops an unlock still pending, so that an earlier one cannot cut the new lock short.
    CancelCall(&DevelMenuActivator::UnlockToggle);
    CallLater(&DevelMenuActivator::UnlockToggle, ToggleLockTime);
}

void DevelMenuActivator::OpenDevelMenuDelayed() {
    // Checked again because the gesture may have opened the menu during the hold.
    if (develMenu && !develMenu->Opened()) develMenu->Open();
}

void DevelMenuActivator::HandleEvent(std::string_view eventType, const EventData& data) {
    if (eventType != PoseEventDispatcher::HandPoseEvent) return;
    // The pointer form of any_cast yields null for another payload type instead of throwing.
    const auto* pose = std::any_cast<PoseEvent>(&data);
    if (!pose || pose->poseType != PoseType::Scissors) return;
    (pose->handType == HandSide::Right ? rightGestureActive : leftGestureActive) = pose->active;
    // Each hand's last state is remembered, so the poses need not begin together.
    if (leftGestureActive && rightGestureActive) {
        ToggleDevelMenu();
        LockToggleTemp();
    }
}

void DevelMenuActivator::Awake() { develMenu = GetObject().GetComponent<DevelMenu>(); }

void DevelMenuActivator::OnEnable() {
    EventManager::Invoked.Subscribe(this, &DevelMenuActivator::HandleEvent);
}

void DevelMenuActivator::OnDisable() {
    EventManager::Invoked.Unsubscribe(this, &DevelMenuActivator::HandleEvent);
}

// The desktop editor on Windows, which opened it sooner, does not exist on this platform.
void DevelMenuActivator::Update() {
    const XrInput& input = Use<XrInput>();
    if (input.WentDown(ControllerButton::One)) buttonOneActive = true;
    if (input.WentDown(ControllerButton::Two)) buttonTwoActive = true;
    // Releasing either button withdraws a pending opening, even though both flags were cleared
    // when it was scheduled.
    if (input.WentUp(ControllerButton::One)) {
        CancelCall(&DevelMenuActivator::OpenDevelMenuDelayed);
        buttonOneActive = false;
    }
    if (input.WentUp(ControllerButton::Two)) {
        CancelCall(&DevelMenuActivator::OpenDevelMenuDelayed);
        buttonTwoActive = false;
    }
    if (!buttonOneActive || !buttonTwoActive) return;
    // Cleared so that one press of the pair acts once; both buttons must go down again for the
    // next.
    buttonOneActive = buttonTwoActive = false;
    if (develMenu && develMenu->Opened()) {
        develMenu->Close();
    } else {
        CallLater(&DevelMenuActivator::OpenDevelMenuDelayed, OpenHoldTime);
    }
}

}  // namespace Game
