#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game {

class GameModel;
class GameModelPiece;
class GameTable;

/// Raises and sinks the tables of one game: a main table for the model and a small table for each
/// loose piece, made from two templates that it keeps switched off.
class GameTableArea final : public Engine::Component {
public:
    float groundLevelY = -0.1f;  ///< World height, below the floor, to which tables sink.
    Engine::Ref<GameTable> mainTablePrefab;
    Engine::Ref<GameTable> pieceTablePrefab;

    /// Releases the last game's tables and makes this one's: the main table at its place, and one
    /// table for each piece that is not always composed, in hierarchy order.
    void Init(GameModel& gameModel);
    /// Destroys every table of the game.
    void Release();
    /// Puts every piece table below the floor at once.
    void SetUnderGroundPositionsForPieceTables();

    /// A piece without a table is left alone by these two.
    void ShowGameTableForModelPiece(const GameModelPiece& piece);
    void HideGameTableForModelPiece(const GameModelPiece& piece);
    void HideMainTable();
    /// The first table whose id is the piece's, or null.
    GameTable* FindGameTableForModelPiece(const GameModelPiece& piece) const;

    GameTable* ModelGameTable() const { return modelGameTable.Get(); }
    const std::vector<Engine::Ref<GameTable>>& PieceGameTables() const { return pieceGameTables; }

private:
    void Awake() override;

    Engine::Ref<GameTable> modelGameTable;
    std::vector<Engine::Ref<GameTable>> pieceGameTables;
};

}  // namespace Game
