#pragma once

#include "engine/ui/pointer_event.h"
#include "viewer/flags/flag_button_press.h"
#include "viewer/scene_json.h"

namespace Viewer {

/// A scene button on a label flag's title, which this design keeps hidden: the open-scene button
/// in the flag's text does its work. Its click does nothing.
class LoadSceneButton final : public Engine::Component, public Engine::PressHandler {
public:
    /// The part that shrinks under a press.
    Engine::Ref<Engine::Object> icon;

    /// Switches the button off.
    void Init(const FlagJson* flagJson);
    /// Neither shows it: the panel never does.
    void Show() {}
    void Hide() {}

private:
    void Update() override { iconScaleEasing.Advance(icon.Get()); }
    void OnDisable() override { iconScaleEasing.Reset(icon.Get()); }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    FlagButtonPress iconScaleEasing;
};

}  // namespace Viewer
