#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Game {

class CorneredBackgroundButton;

/// A tab of the developer menu: a click selects it and shows the pages of its id. A selected tab
/// stays lit; the others are clear until a pointer comes over them.
class DevelMenuSwitchButton final : public Engine::Component {
public:
    static constexpr Engine::Color Lit = Engine::Color::FromBytes(94, 101, 109, 255);
    static constexpr Engine::Color Hovered = Engine::Color::FromBytes(94, 101, 109, 100);
    static constexpr Engine::Color Clear{0, 0, 0, 0};

    std::string buttonId;
    Engine::Ref<CorneredBackgroundButton> corneredBackgroundButton;

    const std::string& ButtonId() const { return buttonId; }
    bool Selected() const { return selected; }
    /// Repaints at once.
    void SetSelected(bool value);

    /// Asks the menu above it to select this tab.
    void OnClick();
    void UpdateVisuals();

private:
    void Awake() override { UpdateVisuals(); }

    bool selected = false;
};

}  // namespace Game
