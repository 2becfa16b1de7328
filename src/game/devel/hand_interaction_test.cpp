/*
 * Switches a hand's ray object off on entry and records it, so that exit restores just the rays
 * this volume turned off.
 */
#include "game/devel/hand_interaction_test.h"

#include <algorithm>

#include "engine/interaction/interactor.h"
#include "engine/physics/collider.h"
#include "game/player/player_hand.h"

namespace Game {
namespace {

Engine::Object* HandRayObject(const Engine::Collider& collider) {
    const auto* hand = collider.GetObject().GetComponent<PlayerHand>();
    if (!hand || !hand->handRayInteractor) return nullptr;
    return &hand->handRayInteractor->GetObject();
}

}  // namespace

void HandInteractionTest::OnTriggerEnter(Engine::Collider& other) {
    Engine::Object* ray = HandRayObject(other);
    // An inactive ray is not recorded. This also keeps a repeated entry from adding a second
    // record.
    if (!ray || !ray->ActiveSelf()) return;
    ray->SetActive(false);
    switchedOff.emplace_back(ray);
}

void HandInteractionTest::OnTriggerExit(Engine::Collider& other) {
    Engine::Object* ray = HandRayObject(other);
    const auto found = std::ranges::find(switchedOff, Engine::Ref<Engine::Object>(ray));
    // Without a record the ray is left as it is, whoever switched it off.
    if (!ray || found == switchedOff.end()) return;
    switchedOff.erase(found);
    ray->SetActive(true);
}

}  // namespace Game
