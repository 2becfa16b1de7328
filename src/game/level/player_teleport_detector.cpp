/*
 * Samples the position of the player's feet and raises an event when two samples lie too far
 * apart.
 */
#include "game/level/player_teleport_detector.h"

#include "engine/system/time.h"
#include "game/events/event_manager.h"
#include "game/player/player.h"

namespace Game {
namespace {

constexpr float ArmingDelay = 0.5f;
constexpr float SamplePeriod = 0.1f;
constexpr float LongestStep = 0.5f;

}  // namespace

void PlayerTeleportDetector::Start() { CallLater(&PlayerTeleportDetector::Activate, ArmingDelay); }

void PlayerTeleportDetector::Update() {
    const Player* player = Player::Instance();
    if (!active || !player) return;
    const Engine::Vec3 feet = player->Tranforms().Feet().Position();
    if (!lastPlayerPosition) {
        // The first sample only sets the reference, as there is nothing to compare it with.
        lastPlayerPosition = feet;
        return;
    }
    timer += Engine::Time::Delta();
    if (timer < SamplePeriod) return;
    timer = 0;
    // With samples 0.1 s apart, the limit equals 5 m/s: a walk at 1.5 m/s covers 0.15 m and stays
    // below it.
    if (glm::distance(feet, *lastPlayerPosition) > LongestStep) {
        EventManager::Invoke(PlayerTeleportedEvent);
    }
    lastPlayerPosition = feet;
}

}  // namespace Game
