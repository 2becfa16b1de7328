#pragma once

#include "engine/render/gizmos.h"
#include "engine/scene/object.h"

namespace Game {

/// An editing aid: a standing figure with its line of sight.
class PlayerDebugFigure final : public Engine::Component, public Engine::GizmoSource {
public:
    void OnDrawGizmos(Engine::Gizmos& gizmos) override {
        using namespace Engine;
        constexpr Vec3 Figure{0.3f, 1.7f, 0.3f};
        constexpr float EyeHeight = 0.9f * Figure.y, SightLength = 0.5f;
        const Vec3 foot = GetObject().Position();
        const Vec3 eyes = foot + Axis::Up * EyeHeight;
        gizmos.color = Colors::Green;
        gizmos.DrawCube(foot + Axis::Up * (Figure.y / 2), Figure);
        gizmos.color = Colors::Red;
        gizmos.DrawLine(eyes, eyes + GetObject().Forward() * SightLength);
    }
};

}  // namespace Game
