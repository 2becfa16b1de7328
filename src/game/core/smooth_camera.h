#pragma once

#include "engine/scene/object.h"

namespace Game {

/// Follows the player's head, eased and never rolled, for a camera that should look steadier
/// than the headset. It lasts the run, picks up each new rig's head, and jumps rather than glides
/// when the head is teleported.
class SmoothCamera final : public Engine::Component {
public:
    static constexpr bool RollAxisLocked = true;

    Engine::Ref<Engine::Object> followTransform;  ///< The head, once there is one.

private:
    static constexpr float FollowRate = 5;        ///< Share of the way a second.
    static constexpr float CheckInterval = 0.1f;  ///< Seconds between jump checks.
    static constexpr float JumpDistance = 0.5f;   ///< Metres between two checks.

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void JumpToHead();
    void RemoveRoll();

    bool hasLastFollowPosition = false;
    Engine::Vec3 lastFollowPosition{0};
    float timer = 0;
};

}  // namespace Game
