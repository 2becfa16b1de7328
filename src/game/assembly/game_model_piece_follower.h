#pragma once

#include "engine/scene/component.h"

namespace Game {

class GameModelPiece;

/// Carries a held piece's graphics, trailing the piece smoothly as the hand moves it.
class GameModelPieceFollower final : public Engine::Component {
public:
    Engine::Ref<GameModelPiece> gameModelPiece;

    void Init(GameModelPiece& piece) { gameModelPiece = piece; }

    /// Comes to the piece and takes its graphics, where they stand.
    void TakeControl();
    /// Comes to the piece and hands its graphics back, so they sit on the piece as before.
    void ReleaseControl();

private:
    /// How quickly the follower closes on the piece, per second.
    static constexpr float FollowRate = 20;

    void Update() override;

    void MoveToPiece();
    void Carry(Engine::Object& newParent) const;
};

}  // namespace Game
