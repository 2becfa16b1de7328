#include "game/robot/character_material_switcher.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Robot {

void CharacterMaterialSwitcher::SetMaterial(std::shared_ptr<Engine::Material> material) {
    auto* renderer = GetObject().GetComponent<Engine::MeshRenderer>();
    if (renderer && material) renderer->materials.at(materialIndex) = std::move(material);
}

}  // namespace Robot
