#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Game {

class GameAudioController;
class GameEnvironment;
class GameModel;
class GameModelPiece;
class GameTableArea;

/// Runs the room's assembly game: one model at a time, started by its id, whose pieces fly out
/// onto their tables and are put back by hand. When the model is whole it shrinks away, its table
/// sinks and its scene is revealed, until the next game.
class GameController final : public Engine::Component {
public:
    /// After the first frame, before the game of `modelIdOnStart` begins.
    static constexpr float StartDelay = 2.0f;

    std::string modelIdOnStart;  ///< Started by itself when the application runs; empty for none.
    Engine::Ref<GameAudioController> gameAudioController;
    Engine::Ref<GameEnvironment> gameEnvironment;
    Engine::Ref<GameTableArea> gameTableArea;
    std::vector<Engine::Ref<GameModel>> gameModels;  ///< All the room's models, searched in order.

    /// Ends the running game and starts the one of that model. An id that matches no model logs an
    /// error and leaves the room without a game.
    void StartNewGame(const std::string& modelId);
    void StopCurrentGame();
    /// The first model of exactly that id, or null.
    GameModel* FindModelById(std::string_view modelId) const;
    void StartNewGameWithModelIdOnStart();
    GameModel* CurrentGameModel() const { return currentGameModel.Get(); }

    /// Called by the model when a piece snaps home.
    void GameModelPiecePlaced(const GameModelPiece& piece);
    /// Called by the model when every piece is home.
    void GameModelAssembled(GameModel& gameModel);

private:
    void Start() override;

    Engine::Ref<GameModel> currentGameModel;
};

}  // namespace Game
