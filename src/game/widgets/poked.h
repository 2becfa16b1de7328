#pragma once

#include "engine/interaction/surface_interactable.h"
#include "engine/scene/object.h"

namespace Game {

/// Whether a finger hovers or presses the poke surface on `object` or above it.
inline bool Poked(const Engine::Object& object) {
    const auto* poke = object.GetComponentInParent<Engine::PokeInteractable>();
    return poke && poke->State() != Engine::InteractableState::Normal;
}

}  // namespace Game
