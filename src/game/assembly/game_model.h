#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/pose.h"
#include "engine/scene/component.h"

namespace Game {

class GameModelAnimator;
class GameModelPiece;

/// The root of an assembly model, whose pieces fly out onto their tables when a game starts and
/// are put back by hand. The room's `GameController` starts and stops it.
///
/// Its pieces are the `GameModelPiece` components in its hierarchy that are switched on, in
/// hierarchy order, looked up anew each time.
class GameModel final : public Engine::Component {
public:
    /// Raised on the bus with a `Ref<GameModel>` once every piece is home.
    static constexpr std::string_view ModelAssembledEvent = "ModelAssembled";
    /// The wait before the first piece flies out, and the range of the pause before each next.
    static constexpr float FirstPieceDelay = 2.0f;
    static constexpr float MinPieceInterval = 0.05f;
    static constexpr float MaxPieceInterval = 0.15f;

    std::string modelId;         ///< What buttons and the controller look the model up by.
    std::string modelSceneName;  ///< Label of the model's own additive scene; empty for none.
    Engine::Vec3 gameTablePosition{0};  ///< The main table, in the world.
    Engine::Quat gameTableRotation = Engine::NoRotation;
    Engine::Vec3 gameTableScale{1};  ///< Its local scale.

    const std::string& ModelId() const { return modelId; }
    const std::string& ModelSceneName() const { return modelSceneName; }
    Engine::Vec3 GameTablePosition() const { return gameTablePosition; }
    Engine::Quat GameTableRotation() const { return gameTableRotation; }
    Engine::Vec3 GameTableScale() const { return gameTableScale; }

    std::vector<GameModelPiece*> Pieces() const;

    /// Switches the model on, whole where it first stood, with every piece loose.
    void Activate();
    /// Lets go of every piece, puts them home and switches the model off.
    void Deactivate();
    void SetAsComposed();
    void SetAsDecomposed();
    /// Shows the model whole, then flies its loose pieces out one by one in a random order.
    void AnimateToDecomposed();
    void AnimatoToDisappeared();

    /// Called by a piece that has snapped home.
    void GameModelPiecePlaced(GameModelPiece& piece);
    void AllPiecesPlaced();
    /// Finds or adds the animator, once, and has it remember the model's place.
    void InitAnimator();

private:
    void ResetAnimator();

    Engine::Ref<GameModelAnimator> gameModelAnimator;
};

}  // namespace Game
