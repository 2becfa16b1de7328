#pragma once

#include "engine/scene/component.h"

namespace Game {

/// Lets a teleport target lead into another scene: wire its `whenSelect` to `OnTeleportSelected`.
class SceneLoadTeleport final : public Engine::Component {
public:
    std::string sceneName;  ///< A request to the scene loader; empty does nothing.

    void OnTeleportSelected();
};

}  // namespace Game
