#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/xr/xr_input.h"

namespace Engine {

/// Shows a controller's model only while that controller is tracked.
class ControllerRenderer final : public Component {
public:
    HandSide side = HandSide::Right;
    Ref<MeshRenderer> renderer;

private:
    void LateUpdate() override { renderer->SetEnabled(Use<XrInput>().Controller(side).tracked); }
};

}  // namespace Engine
