/*
 * Maps the player's head height linearly onto the table's local y, held between `yMin` and `yMax`.
 * It does so at start, a moment after each player-created event, and on every update if
 * `continuousUpdate` is set.
 */
#include "game/gallery/adaptable_table_height.h"

#include <algorithm>

#include "game/core/app.h"
#include "game/player/player.h"

namespace Game {

void AdaptableTableHeight::UpdateHeight() {
    const Player* player = Player::Instance();
    if (!player || !player->headReference) return;
    const float height = player->PlayerHeight();
    float y = yMin;
    // With the defaults, a height of 0.85 gives t = 0.5 and y = 0.5. Testing the two ends first
    // also keeps the division from a zero span: when both limits are equal, no height reaches it.
    if (height >= playerHeightMax) {
        y = yMax;
    } else if (height > playerHeightMin) {
        const float t = std::clamp((height - playerHeightMin) / (playerHeightMax - playerHeightMin),
                                   0.0f, 1.0f);
        y = yMin + t * (yMax - yMin);
    }
    Engine::Vec3 position = GetObject().LocalPosition();
    position.y = y;
    GetObject().SetLocalPosition(position);
}

void AdaptableTableHeight::Awake() {
    EventManager::Invoked.Subscribe(this, &AdaptableTableHeight::EventHandler);
}

void AdaptableTableHeight::Update() {
    if (continuousUpdate) UpdateHeight();
}

void AdaptableTableHeight::OnDestroy() {
    EventManager::Invoked.Unsubscribe(this, &AdaptableTableHeight::EventHandler);
    CancelCalls();
}

void AdaptableTableHeight::EventHandler(std::string_view eventId, const EventData& /*data*/) {
    if (eventId == App::PlayerCreatedEvent) {
        CallLater(&AdaptableTableHeight::UpdateHeight, PlayerCreatedDelay);
    }
}

}  // namespace Game
