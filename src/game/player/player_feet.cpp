#include "game/player/player_feet.h"

#include "game/player/player.h"

namespace Game {

std::optional<Engine::Vec3> PlayerFeetPosition() {
    const Player* player = Player::Instance();
    if (!player || !player->playerTranforms || !player->playerTranforms->feet) return std::nullopt;
    return player->playerTranforms->feet->Position();
}

}  // namespace Game
