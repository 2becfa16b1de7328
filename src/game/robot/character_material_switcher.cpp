#include "game/robot/character_material_switcher.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace Robot {

void CharacterMaterialSwitcher::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (!material) return;
    auto* renderer = GetObject().GetComponent<Engine::MeshRenderer>();
    const auto slots = renderer ? static_cast<int>(renderer->materials.size()) : 0;
    // A wrong slot is told and skipped, so that the body's other switchers still switch.
    if (materialIndex < 0 || materialIndex >= slots) {
        Engine::Log::Warning("CharacterMaterialSwitcher on '{}' has no material slot {}",
                             GetObject().Path(), materialIndex);
        return;
    }
    renderer->materials[static_cast<std::size_t>(materialIndex)] = std::move(material);
}

}  // namespace Robot
