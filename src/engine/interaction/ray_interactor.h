#pragma once

#include "engine/interaction/interactor.h"
#include "engine/render/line_renderer.h"
#include "engine/xr/device_state.h"

namespace Engine {

/// Points at the nearest `RayInteractable`, and presses with the trigger or a pinch. Walls do not
/// stop it, so a menu that opens half inside one can still be worked.
class RayInteractor final : public Interactor {
public:
    InputMode device = InputMode::Controllers;
    Ref<LineRenderer> line;  ///< Optional: drawn to the target, or a short way into the air.
    Ref<Object> cursor;      ///< Optional: stands on the target.

private:
    std::optional<Reading> Read() override;
    void OnDisable() override;

    Reading Cast(const Pose& aim, bool pressed);
    void Show(const Pose& aim, const Reading& reading);
    void Hide();
};

}  // namespace Engine
