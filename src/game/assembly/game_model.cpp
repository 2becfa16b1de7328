/*
 * Moves a whole set of pieces between home and table, and tells the room when the set is complete.
 * Each change of state first resets the animator, so the pieces are placed under a model at its
 * original position and size. A piece that snaps home calls in here; the controller is told of it,
 * and if no piece is left loose, the event and the controller's ending follow.
 */
#include "game/assembly/game_model.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/assembly/game_controller.h"
#include "game/assembly/game_model_animator.h"
#include "game/assembly/game_model_piece.h"
#include "game/events/event_manager.h"

namespace Game {

std::vector<GameModelPiece*> GameModel::Pieces() const {
    return GetObject().GetComponentsInChildren<GameModelPiece>();
}

void GameModel::Activate() {
    ResetAnimator();
    // Comes before the pieces are set loose, because `Pieces` finds only those that are switched
    // on.
    GetObject().SetActive(true);
    SetAsDecomposed();
}

void GameModel::Deactivate() {
    ResetAnimator();
    // Letting go can start a flight back to the table, which `SetAsComposed` then stops. Both must
    // happen while the model is still switched on, or `Pieces` would find none.
    for (GameModelPiece* piece : Pieces()) piece->ForceDrop();
    SetAsComposed();
    GetObject().SetActive(false);
}

void GameModel::SetAsComposed() {
    ResetAnimator();
    for (GameModelPiece* piece : Pieces()) piece->SetAsComposed();
}

void GameModel::SetAsDecomposed() {
    ResetAnimator();
    for (GameModelPiece* piece : Pieces()) piece->SetAsDecomposed();
}

void GameModel::AnimateToDecomposed() {
    ResetAnimator();
    struct Draw {
        float key;
        GameModelPiece* piece;
    };
    std::vector<Draw> draws;
    for (GameModelPiece* piece : Pieces()) draws.push_back({Engine::Random::Value(), piece});
    // Sorting by random keys shuffles the pieces: keys 0.7, 0.2 and 0.5 send out the second, then
    // the third, then the first.
    std::ranges::stable_sort(draws, {}, &Draw::key);

    float delay = FirstPieceDelay;
    for (const Draw& draw : draws) {
        if (draw.piece->AlwaysComposed()) continue;
        draw.piece->AnimateToDecomposed(delay);
        // Delays add up from now: the first piece leaves at 2 seconds, the second between 2.05 and
        // 2.15, the third between 2.1 and 2.3. Pieces that stay composed take no slot.
        delay += Engine::Random::Range(MinPieceInterval, MaxPieceInterval);
    }
}

void GameModel::AnimatoToDisappeared() {
    if (gameModelAnimator) gameModelAnimator->AnimatoToDisappeared();
}

void GameModel::GameModelPiecePlaced(GameModelPiece& piece) {
    const auto pieces = Pieces();
    // The reporting piece has already marked itself placed, and pieces that stay composed count as
    // placed too.
    const bool allPlaced = std::ranges::all_of(pieces, &GameModelPiece::Placed);
    // The controller hears of the last piece before the model reports itself complete.
    if (auto* controller = Engine::Find<GameController>()) controller->GameModelPiecePlaced(piece);
    if (allPlaced) AllPiecesPlaced();
}

void GameModel::AllPiecesPlaced() {
    Engine::Log::Info("Model Assembled: {}", GetObject().Name());
    EventManager::Invoke(ModelAssembledEvent, Engine::Ref<GameModel>(this));
    if (auto* controller = Engine::Find<GameController>()) controller->GameModelAssembled(*this);
}

void GameModel::InitAnimator() {
    // The place is recorded once only. Recording it again after the model has shrunk would make
    // scale 0 its original size.
    if (gameModelAnimator) return;
    gameModelAnimator = GetObject().GetOrAddComponent<GameModelAnimator>();
    gameModelAnimator->Init();
}

void GameModel::ResetAnimator() {
    InitAnimator();
    gameModelAnimator->ResetInitialState();
}

}  // namespace Game
