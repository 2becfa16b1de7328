#pragma once

#include "engine/scene/component.h"

namespace Game {

class Flags3DManager;

/// Shows the flags of the registered manager nearest the player's feet and hides the others'.
class FLags3DManagersDistanceSwitcher final : public Engine::Component {
public:
    /// False without a player. True when `current` is nearer than the closest registered manager,
    /// is that manager, or when none is registered.
    bool IsClosestFlags3DManager(const Flags3DManager& current) const;

private:
    void Update() override;
};

}  // namespace Game
