#pragma once

#include "engine/scene/component.h"
#include "game/events/event_bus.h"

namespace Game {

/// Raises or lowers a table top, in its local height, with the player's head height.
class AdaptableTableHeight final : public Engine::Component {
public:
    float yMin = 0;             ///< Local height for short players.
    float yMax = 1;             ///< Local height for tall players.
    float playerHeightMin = 0;  ///< Head height in metres at or below which `yMin` applies.
    float playerHeightMax = 1.7f;
    bool continuousUpdate = false;

    /// Leaves the height alone without a player.
    void UpdateHeight();

private:
    /// After a new player is made, so that its head has its height.
    static constexpr float PlayerCreatedDelay = 0.1f;

    void Awake() override;
    void Start() override { UpdateHeight(); }
    void Update() override;
    void OnDestroy() override;
    void EventHandler(std::string_view eventId, const EventData& data);
};

}  // namespace Game
