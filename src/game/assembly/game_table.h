#pragma once

#include <string>

#include "engine/math/pose.h"
#include "engine/scene/component.h"
#include "glidework/easing/vector_easing.h"

namespace Game {

enum class GameTableType { Model = 0, Piece = 1 };

/// A table of the assembly game: the model's own, or the small one of a loose piece. It rises to
/// its place in the game and sinks below the floor, where it switches itself off.
class GameTable final : public Engine::Component {
public:
    /// Seconds of every rise and sink, shared by all tables.
    static inline float AnimateDuration = 1.0f;

    GameTableType type = GameTableType::Model;

    GameTableType Type() const { return type; }
    /// The model's or the piece's id.
    const std::string& TableId() const { return tableId; }

    /// Names the table after `id`, puts it at its place in the game and switches it on.
    void Init(const std::string& id, Engine::Vec3 worldPosition, Engine::Quat worldRotation,
              Engine::Vec3 localScale);
    /// Puts the table at once at the world height `yPosition`, below its place.
    void SetUnderGroundPosition(float yPosition);
    /// Rises from where it is to its place; a rise cancels the switch-off of a sink under way.
    void AnimateToPosition();
    /// Sinks to the world height `yPosition` and switches off when it gets there.
    void AnimateUnderGround(float yPosition);

private:
    void Update() override;

    void MoveTo(Engine::Vec3 destination);

    std::string tableId;
    Engine::Vec3 position{0};
    Engine::Quat rotation = Engine::NoRotation;
    Glidework::Vector3Easing positionEasing;
    bool animatingUnderGround = false;
    Engine::Vec3 scale{1};
};

}  // namespace Game
