#pragma once

#include "engine/scene/object.h"

namespace Game {

/// A cube of the lab, made by the `LabCubeSpawner`, whose size can be set as one number.
class LabCube final : public Engine::Component {
public:
    float scale = 1;

    float Scale() const { return scale; }
    /// Also scales its object to `value` along every axis.
    void SetScale(float value);
};

}  // namespace Game
