#include "game/player/borrowed_controller_rays.h"

#include "game/player/player.h"

namespace Game {

void BorrowedControllerRays::Borrow() {
    const Player* player = Player::Instance();
    if (!player) return;
    for (const PlayerHandType type : Engine::BothHands) {
        if (player->Hand(type).ControllerRayInteractorEnabled()) continue;
        activated[type] = true;
        player->Hand(type).SetControllerRayInteractorEnabled(true);
    }
}

void BorrowedControllerRays::Return() {
    const Player* player = Player::Instance();
    if (!player) return;
    for (const PlayerHandType type : Engine::BothHands) {
        if (std::exchange(activated[type], false)) {
            player->Hand(type).SetControllerRayInteractorEnabled(false);
        }
    }
}

}  // namespace Game
