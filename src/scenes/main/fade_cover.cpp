/*
 * Builds a black view cover on an inactive child with alpha 0, and gives its canvas group to the
 * panel as the handle to it.
 */
#include "scenes/main/fade_cover.h"

#include "engine/ui/view_cover.h"
#include "game/player/fade_panel.h"

namespace Scenes {

void BuildFadePanel(Engine::Object& object) {
    auto& panel = object.AddComponent<Game::FadePanel>();
    Engine::Object& cover = object.AddChild("Cover");
    cover.AddComponent<Engine::ViewCover>().color = Engine::Colors::Black;
    auto& group = cover.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0;
    cover.SetActive(false);
    panel.canvasGroup = group;
}

}  // namespace Scenes
