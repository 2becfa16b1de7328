/*
 * Moves a held piece's graphics onto a trailing object and back: each handover first brings the
 * follower to the piece, then changes the graphics' parent, and the frame update closes part of
 * the remaining gap.
 */
#include "game/assembly/game_model_piece_follower.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "game/assembly/game_model_piece.h"

namespace Game {

using namespace Engine;

void GameModelPieceFollower::TakeControl() {
    if (!gameModelPiece) return;
    MoveToPiece();
    Carry(GetObject());
}

void GameModelPieceFollower::ReleaseControl() {
    if (!gameModelPiece) return;
    // Without this move the graphics would go back with the follower's lag as a lasting offset
    // from the piece.
    MoveToPiece();
    Carry(gameModelPiece->GetObject());
}

void GameModelPieceFollower::MoveToPiece() {
    GetObject().SetWorldPose(gameModelPiece->GetObject().WorldPose());
}

void GameModelPieceFollower::Carry(Object& newParent) const {
    for (Object* graphics :
         {gameModelPiece->InteractiveGraphics(), gameModelPiece->StaticGraphics()}) {
        if (graphics) graphics->SetParent(&newParent, true);
    }
}

void GameModelPieceFollower::Update() {
    if (!gameModelPiece) return;
    // At 0.01 s a frame closes 0.2 of the gap; from 0.05 s on the clamp holds the step at 1, so a
    // slow frame lands on the piece and cannot overshoot it.
    const float step = std::clamp(Time::Delta() * FollowRate, 0.0f, 1.0f);
    const Pose piece = gameModelPiece->GetObject().WorldPose();
    Object& follower = GetObject();
    follower.SetPosition(Lerp(follower.Position(), piece.position, step));
    follower.SetRotation(Slerp(follower.Rotation(), piece.rotation, step));
}

}  // namespace Game
