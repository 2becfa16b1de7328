#include "viewer/flags/load_scene_button.h"

namespace Viewer {

void LoadSceneButton::Init(const FlagJson* /*flagJson*/) { GetObject().SetActive(false); }

void LoadSceneButton::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    iconScaleEasing.EaseTo(icon.Get(), FlagButtonPress::PressedScale,
                           FlagButtonPress::PressDuration);
}

void LoadSceneButton::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    iconScaleEasing.EaseTo(icon.Get(), 1, FlagButtonPress::PressDuration);
}

}  // namespace Viewer
