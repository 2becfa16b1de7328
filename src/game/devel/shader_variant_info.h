#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Game {

/// Logs, at its first frame, the shader and keywords of its object's first material, if it has one.
class ShaderVariantInfo final : public Engine::Component {
public:
    static void PrintInfo(const std::string& objectName, const Engine::Material& material);

private:
    void Start() override;
};

}  // namespace Game
