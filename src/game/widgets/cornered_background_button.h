#pragma once

#include "engine/ui/pointer_event.h"
#include "game/widgets/cornered_background.h"

namespace Game {

/// Colours a `CorneredBackground` as a button: pressed, else highlighted under a ray, else normal.
/// A finger that pokes it shows no highlight, since the finger hides it anyway.
class CorneredBackgroundButton final : public Engine::Component,
                                       public Engine::HoverHandler,
                                       public Engine::PressHandler {
public:
    Engine::Ref<CorneredBackground> corneredBackground;

    /// Setting one does not repaint; call `UpdateVisuals` after.
    Engine::Color NormalColor() const { return normalColor; }
    void SetNormalColor(Engine::Color value) { normalColor = value; }
    Engine::Color HighlightColor() const { return highlightColor; }
    void SetHighlightColor(Engine::Color value) { highlightColor = value; }
    Engine::Color PressedColor() const { return pressedColor; }
    void SetPressedColor(Engine::Color value) { pressedColor = value; }

    void UpdateVisuals();

private:
    /// The colour lingers this long after the pointer leaves.
    static constexpr float ExitRepaintDelay = 0.05f;

    void Awake() override { UpdateVisuals(); }
    void OnDisable() override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Color normalColor = Engine::Colors::White;
    Engine::Color highlightColor = Engine::Colors::Yellow;
    Engine::Color pressedColor = Engine::Colors::Green;
    bool over = false;
    bool pressed = false;
};

}  // namespace Game
