#pragma once

#include "engine/scene/ref.h"
#include "game/devel/devel_menu_view_panel.h"

namespace Engine {
class Label;
}

namespace Game {

/// Switches the frame-rate canvas and the drawing of the flags' laser targets, for the run.
class GeneralDevelMenuViewPanel final : public DevelMenuViewPanel {
public:
    Engine::Ref<Engine::Label> fpsText;
    Engine::Ref<Engine::Label> flagCollidersText;

    void ToggleFps();
    /// Applies to the targets of hidden flags too, so that they show rightly once shown.
    void ToggleFlagColliders();
    void UpdateTexts();

private:
    void OnEnable() override { UpdateTexts(); }
};

}  // namespace Game
