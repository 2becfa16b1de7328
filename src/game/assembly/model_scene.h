#pragma once

#include "engine/scene/object.h"

namespace Game {

/// Marks the root of a model's own scene, which stays switched off until the model is assembled.
class ModelScene final : public Engine::Component {
public:
    void Activate() { GetObject().SetActive(true); }
    void Deactivate() { GetObject().SetActive(false); }
};

}  // namespace Game
