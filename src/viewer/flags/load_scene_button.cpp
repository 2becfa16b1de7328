/*
 * Keeps the button switched off from Init on, whatever the record says, and passes presses to the
 * icon's scale easing.
 */
#include "viewer/flags/load_scene_button.h"

namespace Viewer {

void LoadSceneButton::Init(const FlagJson* /*flagJson*/) { GetObject().SetActive(false); }

void LoadSceneButton::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    iconScaleEasing.Press(icon.Get());
}

void LoadSceneButton::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    iconScaleEasing.Release(icon.Get());
}

}  // namespace Viewer
