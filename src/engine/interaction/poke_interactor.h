#pragma once

#include "engine/interaction/interactor.h"

namespace Engine {

/// The tip of a bare index finger. It hovers a `PokeInteractable` that it nears from the front,
/// selects it on touching, and lets go when it is drawn back. Pushing right through cancels.
class PokeInteractor final : public Interactor {
private:
    std::optional<Reading> Read() override;

    std::optional<Vec3> lastTip;
};

}  // namespace Engine
