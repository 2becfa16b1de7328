#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {
struct Material;
}

namespace Robot {

/// Swaps one material slot of the renderer on its object.
class CharacterMaterialSwitcher final : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> exteriorMaterial;
    std::shared_ptr<Engine::Material> interiorMaterial;
    int materialIndex = 0;

    void SetMaterial(std::shared_ptr<Engine::Material> material);
    void SetExteriorMaterial() { SetMaterial(exteriorMaterial); }
    void SetInteriorMaterial() { SetMaterial(interiorMaterial); }
};

}  // namespace Robot
