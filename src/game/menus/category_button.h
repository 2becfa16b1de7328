#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Game {

class CorneredBackgroundButton;

/// A scene menu's button for one category of locations. The selected one stays lit.
class CategoryButton final : public Engine::Component {
public:
    /// A lit button's colour: opaque when selected or pressed, faint under a pointer.
    static constexpr Engine::Color Lit = Engine::Color::FromBytes(94, 101, 109);
    static constexpr float HighlightAlpha = 100 / 255.0f;
    /// Canvas units, for a label that takes two lines.
    static constexpr float TwoLineHeight = 55;

    Engine::Ref<CorneredBackgroundButton> corneredBackgroundButton;
    Engine::Ref<Engine::Label> labelText;

    const std::string& Category() const { return category; }
    void SetCategory(std::string value) { category = std::move(value); }
    bool Selected() const { return selected; }
    /// Also repaints.
    void SetSelected(bool value);

    /// Takes the category, and its label from the string table.
    void Init(std::string categoryKey);
    void UpdateVisuals();
    /// Selects its category in the scene menu above it.
    void OnClick();

private:
    void Start() override;
    void Update() override;

    std::string category;
    bool selected = false;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Game
