/*
 * Makes, finds and destroys the tables of one game. Init clears the last set and copies the two
 * templates; the show and hide calls then pick a piece's table by comparing its id with the
 * piece's. As that id is the object's name, pieces that share a name all reach the first live
 * table made for it.
 */
#include "game/assembly/game_table_area.h"

#include "engine/scene/object.h"
#include "game/assembly/game_model.h"
#include "game/assembly/game_model_piece.h"
#include "game/assembly/game_table.h"

namespace Game {

void GameTableArea::Awake() {
    // The copies do not depend on the template's switch, since GameTable::Init turns each one on.
    if (mainTablePrefab) mainTablePrefab->GetObject().SetActive(false);
    if (pieceTablePrefab) pieceTablePrefab->GetObject().SetActive(false);
}

void GameTableArea::Init(GameModel& gameModel) {
    // Without this a second game would add its tables to the first one's, and a search by id could
    // still find an old one.
    Release();
    if (mainTablePrefab) {
        modelGameTable = Engine::Instantiate(*mainTablePrefab, &GetObject());
        modelGameTable->Init(gameModel.ModelId(), gameModel.GameTablePosition(),
                             gameModel.GameTableRotation(), gameModel.GameTableScale());
    }
    // With no piece template the game has at most its main table, and the show and hide calls for
    // pieces find nothing to move.
    if (!pieceTablePrefab) return;
    for (GameModelPiece* piece : gameModel.Pieces()) {
        if (piece->AlwaysComposed()) continue;
        GameTable& table = Engine::Instantiate(*pieceTablePrefab, &GetObject());
        table.Init(piece->PieceId(), piece->GameTablePosition(), piece->GameTableRotation(),
                   piece->GameTableScale());
        pieceGameTables.emplace_back(table);
    }
}

void GameTableArea::Release() {
    if (modelGameTable) Engine::Destroy(modelGameTable->GetObject());
    modelGameTable = nullptr;
    for (const Engine::Ref<GameTable>& table : pieceGameTables) {
        if (table) Engine::Destroy(table->GetObject());
    }
    pieceGameTables.clear();
}

void GameTableArea::SetUnderGroundPositionsForPieceTables() {
    for (const Engine::Ref<GameTable>& table : pieceGameTables) {
        // The tables stay switched on down here, unlike after an animated sink.
        if (table) table->SetUnderGroundPosition(groundLevelY);
    }
}

void GameTableArea::ShowGameTableForModelPiece(const GameModelPiece& piece) {
    if (GameTable* table = FindGameTableForModelPiece(piece)) table->AnimateToPosition();
}

void GameTableArea::HideGameTableForModelPiece(const GameModelPiece& piece) {
    if (GameTable* table = FindGameTableForModelPiece(piece))
        table->AnimateUnderGround(groundLevelY);
}

void GameTableArea::HideMainTable() {
    if (modelGameTable) modelGameTable->AnimateUnderGround(groundLevelY);
}

GameTable* GameTableArea::FindGameTableForModelPiece(const GameModelPiece& piece) const {
    for (const Engine::Ref<GameTable>& table : pieceGameTables) {
        if (table && table->TableId() == piece.PieceId()) return table.Get();
    }
    return nullptr;
}

}  // namespace Game
