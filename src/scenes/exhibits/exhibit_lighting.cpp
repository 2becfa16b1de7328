#include "scenes/exhibits/exhibit_lighting.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/exhibits/planned_flags.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Indoors, the sun's shadows come only from what stands above the exhibit's own top.
constexpr float CeilingAboveTop = 0.5f;
/// The node of the full-size copy that carries the surroundings: for an indoor plant, its hall.
constexpr std::string_view HallNode = "surroundings";

}  // namespace

void AddExhibitLighting(Object& root, const ExhibitPlan& plan) {
    auto& lighting = root.AddChild("Lighting").AddComponent<Lighting>();
    lighting.environment =
        plan.indoor ? Environment::Indoors(plan.wholeBounds, plan.bounds.max.y + CeilingAboveTop)
                    : Environment::Outdoors(plan.wholeBounds);
}

void KeepHallShadeless(Object& model) {
    Object* hall = FindBelow(model, HallNode);
    if (!hall) return;
    for (MeshRenderer* renderer : hall->GetComponentsInChildren<MeshRenderer>())
        renderer->castsShadows = false;
}

}  // namespace Scenes
