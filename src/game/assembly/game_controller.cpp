/*
 * Runs one assembly game at a time by passing control between the models, the environment, the
 * table area and the audio. Starting a game ends the last one, asks for the model's scene,
 * prepares the tables and sends the pieces out. Models then report back here as pieces come home,
 * and the last report sets off the ending. The linked parts are optional, and a missing one is
 * skipped.
 */
#include "game/assembly/game_controller.h"

#include "engine/system/log.h"
#include "game/assembly/game_audio_controller.h"
#include "game/assembly/game_environment.h"
#include "game/assembly/game_model.h"
#include "game/assembly/game_table_area.h"
#include "game/core/app.h"

namespace Game {

void GameController::Start() {
    for (const Engine::Ref<GameModel>& model : gameModels) {
        if (model) model->Deactivate();
    }
    // A scene opened on its own, without the application, starts nothing.
    if (!modelIdOnStart.empty() && App::Instance()) {
        CallLater(&GameController::StartNewGameWithModelIdOnStart, StartDelay);
    }
}

// Takes no argument so that `CallLater` can name it; the id is read when the delay is over, not
// when the call is booked.
void GameController::StartNewGameWithModelIdOnStart() { StartNewGame(modelIdOnStart); }

void GameController::StartNewGame(const std::string& modelId) {
    StopCurrentGame();
    // Marks the scene as closed before a new one is requested, so that the new one arrives hidden.
    if (gameEnvironment) gameEnvironment->ResetModelScene();
    GameModel* model = FindModelById(modelId);
    if (!model) {
        Engine::Log::Error("GameController: Game model with ID [{}] not found.", modelId);
        // The last game has already ended here, and its model scene stays loaded but hidden.
        return;
    }
    currentGameModel = model;
    model->Activate();
    if (gameEnvironment) {
        // The last game's scene is not this model's, and must not be revealed at its end.
        if (model->ModelSceneName().empty()) {
            gameEnvironment->UnloadModelScene();
        } else {
            gameEnvironment->LoadAdditiveModelScene(model->ModelSceneName());
        }
    }
    if (gameTableArea) {
        gameTableArea->Init(*model);
        gameTableArea->SetUnderGroundPositionsForPieceTables();
    }
    // `Activate` left the pieces loose at their tables; this puts them home again and books their
    // flights.
    model->AnimateToDecomposed();
}

void GameController::StopCurrentGame() {
    // The reference is cleared before the model is switched off, so a second stop finds no model.
    if (GameModel* model = std::exchange(currentGameModel, nullptr).Get()) model->Deactivate();
    if (gameTableArea) gameTableArea->Release();
}

GameModel* GameController::FindModelById(std::string_view modelId) const {
    for (const Engine::Ref<GameModel>& model : gameModels) {
        if (model && model->ModelId() == modelId) return model.Get();
    }
    return nullptr;
}

void GameController::GameModelPiecePlaced(const GameModelPiece& piece) {
    if (gameAudioController) gameAudioController->GameModelPiecePlaced(piece);
    if (gameTableArea) gameTableArea->HideGameTableForModelPiece(piece);
}

void GameController::GameModelAssembled(GameModel& gameModel) {
    // The model stays the current one while it shrinks, so the next stop still finds it and
    // restores its place and size.
    gameModel.AnimatoToDisappeared();
    if (gameTableArea) gameTableArea->HideMainTable();
    if (gameEnvironment) gameEnvironment->OpenModelScene();
    if (gameAudioController) gameAudioController->GameModelAssembled(gameModel);
}

}  // namespace Game
