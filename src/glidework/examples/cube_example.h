#pragma once

#include "glidework/extensions/transform_extensions.h"

namespace Glidework {

/// Shows the library at work: glides to an object, or else to a point.
class CubeExample final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> targetTranform;
    Engine::Vec3 targetPosition{0};
    float duration = 2;
    float delay = 1;

private:
    void Start() override {
        const auto moveTo = [this](auto& target) {
            TransformExtensions::MoveTo(GetObject(), target, duration, EasingType::OutCubic, delay);
        };
        targetTranform ? moveTo(*targetTranform) : moveTo(targetPosition);
    }
};

}  // namespace Glidework
