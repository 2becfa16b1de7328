#pragma once

#include "engine/scene/object.h"
#include "game/player/player_hand_type.h"

namespace Engine {
class Interactor;
class TrackedHand;
}  // namespace Engine

namespace Game {

/// One of the player's hands, and the switches of the two rays with which it works panels.
class PlayerHand final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> followTransform;  ///< The tracked anchor whose pose it copies.
    Engine::Ref<Engine::TrackedHand> interactionHand;
    Engine::Ref<Engine::Interactor> controllerRayInteractor;
    Engine::Ref<Engine::Interactor> handRayInteractor;
    PlayerHandType handType = PlayerHandType::Left;

    PlayerHandType HandType() const { return handType; }

    bool HandRayInteractorEnabled() const { return handRayInteractorEnabled; }
    void SetHandRayInteractorEnabled(bool value);
    bool ControllerRayInteractorEnabled() const { return controllerRayInteractorEnabled; }
    void SetControllerRayInteractorEnabled(bool value);

private:
    void LateUpdate() override;

    bool handRayInteractorEnabled = true;
    bool controllerRayInteractorEnabled = true;
};

}  // namespace Game
