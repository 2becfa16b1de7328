#pragma once

#include "engine/scene/component.h"

namespace Viewer {

/// Turns its object slowly about its own up axis, whatever its parents do.
class RotateAround final : public Engine::Component {
public:
    static constexpr float DegreesPerSecond = 10;

private:
    void Update() override;
};

}  // namespace Viewer
