#pragma once

#include "engine/scene/object.h"

namespace Viewer {

/// Marks a free camera's set-up in a scene: the point it looks at and where it stands.
class FreeCameraSetup final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> cameraTarget;
    Engine::Ref<Engine::Object> cameraPosition;
};

}  // namespace Viewer
