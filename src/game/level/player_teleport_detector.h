#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Game {

/// Raises "PlayerTeleportedEvent" when the player's feet jump, whatever moved them. It arms itself
/// a moment after its level begins, so that the first placement does not count.
class PlayerTeleportDetector final : public Engine::Component {
public:
    static constexpr std::string_view PlayerTeleportedEvent = "PlayerTeleportedEvent";

    void Activate() { active = true; }

private:
    void Start() override;
    void Update() override;

    std::optional<Engine::Vec3> lastPlayerPosition;
    bool active = false;
    float timer = 0;
};

}  // namespace Game
