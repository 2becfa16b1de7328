#include "game/player/player_hand.h"

#include "engine/interaction/interactor.h"

namespace Game {
namespace {

void Switch(const Engine::Ref<Engine::Interactor>& interactor, bool on) {
    if (!interactor) return;
    if (on) interactor->GetObject().SetActive(true);
    interactor->SetEnabled(on);
    if (!on) interactor->GetObject().SetActive(false);
}

}  // namespace

void PlayerHand::SetHandRayInteractorEnabled(bool value) {
    handRayInteractorEnabled = value;
    Switch(handRayInteractor, value);
}

void PlayerHand::SetControllerRayInteractorEnabled(bool value) {
    controllerRayInteractorEnabled = value;
    Switch(controllerRayInteractor, value);
}

void PlayerHand::LateUpdate() {
    if (followTransform) GetObject().SetWorldPose(followTransform->WorldPose());
}

}  // namespace Game
