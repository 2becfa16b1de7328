#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "glidework/easing/float_easing.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// A button in the room that starts its model's game once the laser has rested on it for
/// `DwellDuration`. It grows while hovered, and stands where the object that it follows stands.
class GameModelButton final : public Engine::Component, public LaserPointerListener {
public:
    static constexpr float DwellDuration = 1.5f;
    static constexpr float HoverScale = 1.1f;
    static constexpr float ScaleDuration = 0.3f;

    std::string modelId;
    /// What the button follows, and what grows while it is hovered; optional.
    Engine::Ref<Engine::Object> followTransform;
    /// The fill bar, whose upper right anchor shows the progress; optional.
    Engine::Ref<Engine::RectTransform> progressBarRectTransform;

    void OnLaserPointerEnter(LaserPointer& laserPointer) override;
    void OnLaserPointerExit(LaserPointer& laserPointer) override;

    /// Starts the dwell from nothing and grows the button.
    void Activate();
    /// Abandons the dwell and shrinks the button back.
    void Deactivate();

    bool Dwelling() const { return progressBarEasing.Running(); }

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void ShowBar(bool shown) const;
    void Fill(float progress) const;
    void ScaleTo(float target);

    Glidework::FloatEasing progressBarEasing;
    Glidework::FloatEasing scaleEasing;
};

}  // namespace Game
