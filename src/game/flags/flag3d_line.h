#pragma once

#include "engine/scene/component.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class Flag3DConfig;

/// The line from a flag's anchor to its label.
class Flag3DLine final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> start;
    Engine::Ref<Engine::Object> end;
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    /// A thickness of 0 or less leaves the flag without a line for good.
    void Init(Flag3DConfig& config);
    void Show(bool animated);
    /// Animated, the line goes once the label has faded.
    void Hide(bool animated);
    void DeactivateSelf();

private:
    static constexpr float CreatedWidth = 0.001f;
    static constexpr float MillimetresPerMetre = 1000;

    void Awake() override;
    void Update() override;

    bool noLine = false;
};

}  // namespace Game
