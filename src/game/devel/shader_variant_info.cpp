/*
 * Finds the mesh renderer on the same object and passes its first material to `PrintInfo`, which
 * is static and so can also log a material without a component.
 */
#include "game/devel/shader_variant_info.h"

#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace Game {

void ShaderVariantInfo::Start() {
    const auto* renderer = GetObject().GetComponent<Engine::MeshRenderer>();
    // The empty test must precede `front()`, which is undefined on an empty list.
    if (renderer == nullptr || renderer->materials.empty() || !renderer->materials.front()) return;
    PrintInfo(GetObject().Name(), *renderer->materials.front());
}

void ShaderVariantInfo::PrintInfo(const std::string& objectName, const Engine::Material& material) {
    const Engine::ShaderVariant variant = material.Variant();
    Engine::Log::Info("Object: {}, Shader: {}, Keywords: {}", objectName, variant.ShaderName(),
                      fmt::join(variant.KeywordNames(), ", "));
}

}  // namespace Game
