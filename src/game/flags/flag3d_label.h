#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/flags/flag3d_pivot_aligment.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "glidework/easing/float_easing.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Game {

class Flag3DConfig;
class Flag3DLabelTimer;

/// A flag's label: a canvas sized to its text that turns toward the viewer's head, flies out of
/// the anchor as it fades in and back as it fades out, and colours its background by the flag's
/// kind and by hover and press.
class Flag3DLabel final : public Engine::Component, public LaserPointerListener {
public:
    static constexpr Engine::Color DefaultColor = Engine::Color::FromBytes(17, 55, 64, 204);
    static constexpr Engine::Color DefaultSceneTransitionColor =
        Engine::Color::FromBytes(78, 34, 35, 204);
    static constexpr Engine::Color DefaultLoadModelColor =
        Engine::Color::FromBytes(17, 24, 64, 204);
    static constexpr Engine::Color HighlightColor = Engine::Color::FromBytes(57, 71, 163, 204);
    static constexpr Engine::Color PressedColor = Engine::Color::FromBytes(214, 77, 32, 204);

    Engine::Ref<Engine::Object> anchor;  ///< The flag's anchor and pivot, between which it flies.
    Engine::Ref<Engine::Object> pivot;
    Engine::Ref<Engine::RectTransform> canvasTransform;
    Engine::Ref<Engine::Object> canvasCenterTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Label> labelText;
    Engine::Ref<Engine::Object> surface;  ///< The box behind the canvas that the laser hits.
    Engine::Ref<Engine::Object> sceneIcon;
    Engine::Ref<Engine::Object> modelIcon;
    Engine::Ref<Flag3DLabelTimer> flag3DLabelTimer;

    void Init(Flag3DConfig& flag3DConfig);
    /// Sizes the canvas to the text, with room for an icon when one shows.
    void SetText(std::string_view text);
    void Show(bool animated);
    void Hide(bool animated);
    void AlignLabelToAnchor();
    void UpdateSurfaceSize();
    void UpdateGraphics();
    void UpdateRotation(bool forceFullRotationUpdate);

    Flag3DPivotAligment PivotAligment() const { return pivotAligment; }
    /// Realigns at once.
    void SetPivotAligment(Flag3DPivotAligment value);
    bool Highlighted() const { return highlighted; }
    /// Taking the highlight off recolours a moment later, so that a flicker of the pointer does
    /// not flash the background.
    void SetHighlighted(bool value);
    bool Pressed() const { return pressed; }
    void SetPressed(bool value);
    /// The viewer's head; the player's, once there is one.
    Engine::Object* ObservedTransform() const { return observedTransform.Get(); }
    void SetObservedTransform(Engine::Object* value) { observedTransform = value; }
    Engine::Object* CanvasCenterTransform() const { return canvasCenterTransform.Get(); }
    Engine::Color BackgroundColor() const;

    void OnLaserPointerEnter(LaserPointer& laserPointer) override;
    void OnLaserPointerExit(LaserPointer& laserPointer) override;

private:
    static constexpr float TextMargin = 60;
    static constexpr float IconRoom = 100;
    static constexpr float SurfaceDepth = 10;
    static constexpr float UnhighlightDelay = 0.05f;
    /// At or below this alpha a finished fade switches the label off.
    static constexpr float HiddenAlpha = 0.1f;
    /// Degrees that the viewer must move round a stepped label before it turns again.
    static constexpr float RotationStep = 30;
    /// Of the turn toward the viewer, per second.
    static constexpr float TurnRate = 5;

    void Update() override;
    void OnDestroy() override { observedTransform = nullptr; }

    void TakePlayerHead();
    void Animate();
    void SetAlpha(float alpha) const;
    void PlaceBetween(float share) const;
    Engine::Color KindColor() const;

    Engine::Ref<Engine::Object> observedTransform;
    Flag3DPivotAligment pivotAligment = Flag3DPivotAligment::BottomLeft;
    Glidework::FloatEasing animationEasing;
    bool initialRotationSet = false;
    bool highlighted = false;
    bool pressed = false;
    Engine::Ref<Flag3DConfig> config;
    float lastYRotation = 0;
};

}  // namespace Game
