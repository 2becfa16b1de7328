#pragma once

#include "game/player/player_hand_type.h"

namespace Game {

/// The controller rays that a menu or an area has switched on, and so must switch off again. A ray
/// that was on already belongs to someone else and is left alone. Without a player nothing happens.
class BorrowedControllerRays {
public:
    /// Doing it twice keeps what was borrowed the first time.
    void Borrow();
    void Return();

private:
    Engine::PerHand<bool> activated;
};

}  // namespace Game
