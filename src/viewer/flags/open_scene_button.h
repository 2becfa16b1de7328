#pragma once

#include <optional>

#include "engine/ui/pointer_event.h"
#include "viewer/flags/flag_button_press.h"
#include "viewer/scene_json.h"

namespace Viewer {

/// The button in a label flag's text that opens the scene the flag leads to. It is there only
/// for a flag that leads to one.
class OpenSceneButton final : public Engine::Component,
                              public Engine::PressHandler,
                              public Engine::HoverHandler {
public:
    static constexpr float HoveredScale = 1.05f;
    static constexpr float HoverDuration = 0.3f;

    /// The part that shrinks under a press and swells under the mouse.
    Engine::Ref<Engine::Object> content;

    void Init(const FlagJson* flagJson);

private:
    void Update() override { scaleEasing.Advance(content.Get()); }
    void OnDisable() override { scaleEasing.Reset(content.Get()); }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    FlagButtonPress scaleEasing;
    std::optional<FlagJson> flagJson;
};

}  // namespace Viewer
