#pragma once

#include "engine/interaction/interactor.h"

namespace Engine {

/// Takes the nearest `GrabInteractable` within a hand's breadth while the grip is held.
class GrabInteractor final : public Interactor {
private:
    std::optional<Reading> Read() override;
};

/// Takes the nearest `HandGrabInteractable` with a pinch or a closed hand. It carries with the
/// wrist, which stays steady while the fingers move.
class HandGrabInteractor final : public Interactor {
private:
    std::optional<Reading> Read() override;
};

}  // namespace Engine
