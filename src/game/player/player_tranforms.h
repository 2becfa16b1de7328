#pragma once

#include "engine/scene/object.h"
#include "game/player/player_hand_type.h"

namespace Game {

/// Marks the middle of the player's body, which carries the collider that areas detect.
class PlayerBodyCenter final : public Engine::Component {};

/// Marks the point of the floor below the player's head.
class PlayerFeet final : public Engine::Component {};

/// Points of the player's body that others measure against. Feet and centre follow the head at the
/// end of each frame, upright and facing its way.
class PlayerTranforms final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> feet;
    Engine::Ref<Engine::Object> bodyCenter;
    Engine::Ref<Engine::Object> leftControllerRayOrigin;
    Engine::Ref<Engine::Object> rightControllerRayOrigin;
    Engine::Ref<Engine::Object> leftHandRayOrigin;
    Engine::Ref<Engine::Object> rightHandRayOrigin;

    Engine::Object& Feet() const { return *feet; }
    Engine::Object& BodyCenter() const { return *bodyCenter; }
    /// Both give null for a value that is neither Left nor Right.
    Engine::Object* GetControllerRayOrigin(PlayerHandType handType) const;
    Engine::Object* GetHandRayOrigin(PlayerHandType handType) const;

private:
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Object> headReference;
};

}  // namespace Game
