#pragma once

#include "engine/interaction/teleport_landing.h"
#include "engine/render/line_renderer.h"
#include "engine/xr/device_state.h"

namespace Engine {

/// One hand's teleport. With a controller, pushing the stick forward aims and letting it go jumps.
/// With a bare hand, a flat hand held palm up aims and closing it jumps; relaxing it calls the jump
/// off, as does losing the device. It only chooses the spot: `whenTeleport` moves the user.
class Teleporter final : public Component {
public:
    HandSide side = HandSide::Right;
    InputMode device = InputMode::Controllers;
    LayerMask obstacles = LayerMask::Of({"Solid"});
    Ref<LineRenderer> arc;  ///< Optional; enabled while aiming.
    Ref<Object> marker;     ///< Optional; stands on the landing while it is allowed.
    Color allowedColor = Colors::Green;
    Color refusedColor = Colors::Red;
    Event<Vec3> whenTeleport;  ///< With the point of the floor.

private:
    friend class Interactions;

    enum class Intent { Rest, Aim, Hold, Jump };

    void OnEnable() override;
    void OnDisable() override { Rest(); }

    void Drive();
    Intent StickIntent() const;
    Intent HandIntent() const;
    void Show(const Pose& aim);
    void Rest();

    std::optional<TeleportLanding> landing;  ///< Set while aiming.
    double lastAimed = 0;
};

}  // namespace Engine
