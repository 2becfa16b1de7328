/*
 * Shows the button only for a record that the palette counts as a scene flag, and on a click loads
 * the scene named in the copy that Init kept. Pointer events merely start an easing of the
 * content's scale; Update advances it and OnDisable resets it.
 */
#include "viewer/flags/open_scene_button.h"

#include "game/core/scene_loader.h"
#include "viewer/flags/flag_palette.h"

namespace Viewer {

void OpenSceneButton::Init(const FlagJson* record) {
    flagJson = record ? std::optional<FlagJson>(*record) : std::nullopt;
    GetObject().SetActive(FlagPalette::IsSceneFlag(record));
}

void OpenSceneButton::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    scaleEasing.Press(content.Get());
}

void OpenSceneButton::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    scaleEasing.Release(content.Get());
}

void OpenSceneButton::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    scaleEasing.EaseTo(content.Get(), HoveredScale, HoverDuration);
}

void OpenSceneButton::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    scaleEasing.EaseTo(content.Get(), 1, HoverDuration);
}

void OpenSceneButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    Game::SceneLoader* loader = Game::SceneLoader::Instance();
    // Without a loader, or before a record is given, a click does nothing.
    if (loader && flagJson) loader->LoadScene(flagJson->scene);
}

}  // namespace Viewer
