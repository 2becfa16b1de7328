#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/core/frame_rate_window.h"
#include "game/devel/devel_menu_view_panel.h"

namespace Engine {
class Label;
class Object;
}  // namespace Engine

namespace Game {

/// Shows and steps the resolution handles of `RenderController`, and measures the frame rate. The
/// step buttons are hidden while dynamic resolution moves the viewport itself. Without a
/// `RenderController` the buttons do nothing and the scales are not shown.
class RenderingDevelMenuViewPanel final : public DevelMenuViewPanel {
public:
    static constexpr float ScaleStep = 0.05f;
    static constexpr float MinScale = 0.1f;
    static constexpr float MaxRenderScale = 2.0f;
    static constexpr float MaxViewportScale = 1.0f;

    Engine::Ref<Engine::Label> fpsText;
    Engine::Ref<Engine::Label> computedRenderScaleText;  ///< Eye texture × viewport.
    Engine::Ref<Engine::Label> eyeTextureResolutionScaleText;
    Engine::Ref<Engine::Label> renderViewportScaleText;
    Engine::Ref<Engine::Label> plornRenderScaleText;
    Engine::Ref<Engine::Label> xrtDynamicResolutionText;
    Engine::Ref<Engine::Label> xrtMinDynamicResolutionScaleText;
    Engine::Ref<Engine::Label> xrtMaxDynamicResolutionScaleText;
    Engine::Ref<Engine::Object> disableXrtDynamicResolutionButton;
    Engine::Ref<Engine::Object> enableXrtDynamicResolutionButton;
    std::vector<Engine::Ref<Engine::Object>> minusPlusButtons;
    float updateInterval = 0.5f;  ///< Seconds of game time over which the rate is averaged.

    int CurrentFps() const { return window.CurrentFps(); }

    void PlornPlus();
    void PlornMinus();
    void RenderScalePlus();
    void RenderScaleMinus();
    /// Both put every scale at the upper bound of dynamic resolution, the viewport at 1.
    void EnableXrtDynamicResolution();
    void DisableXrtDynamicResolution();
    void UpdateView();
    void CalculateFps();

private:
    void Awake() override { window.Begin(updateInterval); }
    void OnEnable() override { UpdateView(); }
    void Update() override;

    FrameRateWindow window;
};

}  // namespace Game
