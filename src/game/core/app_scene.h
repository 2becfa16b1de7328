#pragma once

#include "engine/scene/component.h"

namespace Game {

/// Stands in every content scene. If the scene was opened on its own, it starts "Main", which then
/// loads the scene again with everything that it needs.
class AppScene final : public Engine::Component {
public:
    static constexpr const char* MainScene = "Main";

    bool laserPointersEnabled = true;

    bool LaserPointersEnabled() const { return laserPointersEnabled; }

private:
    void Start() override;
};

}  // namespace Game
