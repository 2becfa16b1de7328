#pragma once

#include "game/player/player_hand.h"
#include "game/player/player_tranforms.h"

namespace Engine {
class Camera;
}

namespace Game {

/// The user's body: a new one is made for every scene.
class Player final : public Engine::Component {
public:
    Engine::Ref<PlayerTranforms> playerTranforms;
    Engine::Ref<Engine::Camera> playerCamera;
    Engine::Ref<Engine::Object>
        rigReference;  ///< The tracking space, with its origin on the floor.
    Engine::Ref<Engine::Object> headReference;  ///< A child of `rigReference`.
    Engine::Ref<PlayerHand> leftHand;
    Engine::Ref<PlayerHand> rightHand;

    /// The live rig; null between a release and the next creation.
    static Player* Instance() { return instance.Get(); }

    /// Named short of its type, which a member of that name would hide inside this class.
    PlayerTranforms& Tranforms() const { return *playerTranforms; }
    Engine::Camera& PlayerCamera() const { return *playerCamera; }
    Engine::Object& RigReference() const { return *rigReference; }
    Engine::Object& HeadReference() const { return *headReference; }
    PlayerHand& LeftHand() const { return *leftHand; }
    PlayerHand& RightHand() const { return *rightHand; }
    PlayerHand& Hand(PlayerHandType type) const {
        return type == PlayerHandType::Left ? LeftHand() : RightHand();
    }
    float PlayerHeight() const { return headReference->LocalPosition().y; }

    /// Moves the rig so that the head, wherever the user stands in the room, is above `position`,
    /// and if asked turns it so that the head faces along a yaw in degrees.
    void SetPlayerPosition(Engine::Vec3 position, bool rotatePlayer, float yRotationAngle);
    void TeleportToPosition(Engine::Vec3 position, bool rotatePlayer, float yRotationAngle) {
        SetPlayerPosition(position, rotatePlayer, yRotationAngle);
    }

    /// Off is black and silent.
    void SetCameraRenderingEnabled(bool renderingEnabled);
    void SwitchControllerRaysOff();

private:
    void Awake() override;

    static inline Engine::Ref<Player> instance;
};

}  // namespace Game
