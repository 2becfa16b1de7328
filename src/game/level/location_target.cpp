/*
 * Chooses where a level puts the player and moves the player there.
 */
#include "game/level/location_target.h"

#include "engine/scene/find.h"
#include "game/player/player.h"

namespace Game {

LocationTarget* LocationTarget::GetLevelStartLocation(std::string_view startLocationName) {
    if (auto* memory = Engine::Find<StartLocationMemory>()) {
        if (LocationTarget* remembered = memory->GetStartupLocationTarget()) return remembered;
    }
    LocationTarget* flagged = nullptr;
    for (LocationTarget* target : Engine::FindAll<LocationTarget>()) {
        // A match by name returns at once, while a flagged target waits until the whole list has
        // been searched. An empty name matches nothing, so the flag decides.
        if (!startLocationName.empty() && target->Name() == startLocationName) return target;
        if (target->levelStartLocation) flagged = target;
    }
    return flagged;
}

void LocationTarget::SetRotatePlayer(bool value) {
    rotatePlayer = value;
    if (pointerMesh) pointerMesh->SetActive(value);
}

void LocationTarget::SetPlayerPosition() const {
    if (Player* player = Player::Instance()) {
        player->SetPlayerPosition(GetObject().Position(), rotatePlayer,
                                  Engine::EulerAngles(GetObject().LocalRotation()).y);
    }
}

void LocationTarget::Awake() {
    if (mainMesh) mainMesh->SetActive(false);
    // Hidden although `rotatePlayer` starts true; a later `SetRotatePlayer(true)` shows it.
    if (pointerMesh) pointerMesh->SetActive(false);
}

}  // namespace Game
