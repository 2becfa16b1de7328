#pragma once

#include "engine/math/vector.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component.h"

namespace Game {

/// A restless jitter inside a sphere: every frame it picks a new random point in the sphere and
/// moves part of the way toward it. The editing aid is the sphere, drawn in blue wire.
class RandomFloating1 final : public Engine::Component, public Engine::GizmoSource {
public:
    Engine::Vec3 center{0};  ///< In the world.
    float radius = 0;        ///< Metres.
    float smoothSpeed = 1;   ///< The part of the way a second, so 1 is the whole way in a second.
    Engine::Vec3 targetPosition{0};

    void OnDrawGizmos(Engine::Gizmos& gizmos) override;

private:
    void Start() override { PickTarget(); }
    void Update() override;

    void PickTarget();
};

}  // namespace Game
