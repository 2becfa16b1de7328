#pragma once

#include "engine/scene/object.h"

namespace Game {

/// Keeps its object across scene loads.
class DontDestroyOnLoad final : public Engine::Component {
    void Awake() override { Engine::KeepAcrossScenes(GetObject()); }
};

}  // namespace Game
