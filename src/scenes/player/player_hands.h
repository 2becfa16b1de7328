#pragma once

#include "game/player/player.h"

namespace Scenes {

/// Gives the rig one side's controller and bare hand, with everything that they can do.
void AddHand(Game::Player& player, Engine::HandSide side);

}  // namespace Scenes
