/*
 * Turns one flag's label toward the viewer, fades and moves it, and colours its background. Init
 * must run before SetText, because the text width takes in whichever icon Init switched on. An
 * animated Show or Hide only starts an easing; Update then carries it on frame by frame through
 * Animate, which drives alpha and position from the same value. Hover reaches the label through
 * the laser callbacks, which set the highlight and start or stop the dwell timer.
 */
#include "game/flags/flag3d_label.h"

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/system/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_config.h"
#include "game/flags/flag3d_label_timer.h"
#include "game/player/player.h"

namespace Game {

using namespace Engine;

void Flag3DLabel::Init(Flag3DConfig& flag3DConfig) {
    config = flag3DConfig;
    TakePlayerHead();
    UpdateGraphics();
    if (sceneIcon) sceneIcon->SetActive(!flag3DConfig.SceneName().empty());
    if (modelIcon) modelIcon->SetActive(!flag3DConfig.ModelName().empty());
    GetObject().SetLocalScale(flag3DConfig.Scale());
}

void Flag3DLabel::SetText(std::string_view text) {
    if (!labelText || !canvasTransform) return;
    labelText->SetText(text);
    // Asks for each icon's own active state, so the answer holds even while the label itself is
    // hidden. A text 200 wide gives a canvas of 260, or 360 with an icon.
    const bool iconShown =
        (sceneIcon && sceneIcon->ActiveSelf()) || (modelIcon && modelIcon->ActiveSelf());
    canvasTransform->SetWidth(labelText->PreferredWidth() + TextMargin +
                              (iconShown ? IconRoom : 0));
    UpdateSurfaceSize();
}

void Flag3DLabel::Show(bool animated) {
    // Aimed in full before it is switched on, so that the label does not appear at an old angle
    // and then swing round.
    UpdateRotation(true);
    GetObject().SetActive(true);
    if (animated) {
        // Starts from the present alpha, so a Show that interrupts a fade-out continues from there
        // without a jump.
        animationEasing.Start(canvasGroup ? canvasGroup->alpha : 0, 1,
                              Flag3D::ShowAnimationDuration, Glidework::EasingType::OutCubic);
        return;
    }
    animationEasing.Stop();
    SetAlpha(1);
    PlaceBetween(1);
}

void Flag3DLabel::Hide(bool animated) {
    // An animated hide keeps the object active until the fade ends, so a dwell under way would
    // otherwise count on and select a flag that is leaving.
    if (flag3DLabelTimer) flag3DLabelTimer->StopTimer();
    if (animated) {
        animationEasing.Start(canvasGroup ? canvasGroup->alpha : 1, 0,
                              Flag3D::HideAnimationDuration, Glidework::EasingType::OutCubic);
        return;
    }
    // The easing is stopped and alpha and position are settled at their hidden values, so the next
    // animated Show starts from the anchor at alpha 0.
    GetObject().SetActive(false);
    animationEasing.Stop();
    SetAlpha(0);
    PlaceBetween(0);
}

void Flag3DLabel::SetPivotAligment(Flag3DPivotAligment value) {
    pivotAligment = value;
    AlignLabelToAnchor();
}

void Flag3DLabel::AlignLabelToAnchor() {
    if (!canvasTransform) return;
    // Pivot and both anchors take the same point, which pins that point of the label to the same
    // point of its parent. A value outside the list keeps the previous placement.
    if (const std::optional<Vec2> point = PivotPoint(pivotAligment)) {
        canvasTransform->SetPivot(*point);
        canvasTransform->SetAnchorMin(*point);
        canvasTransform->SetAnchorMax(*point);
    }
    UpdateSurfaceSize();
}

void Flag3DLabel::UpdateSurfaceSize() {
    if (!canvasTransform || !surface) return;
    const Vec2 size = canvasTransform->Size();
    // Moves the box from the canvas's pivot to its centre. A 400 by 100 canvas with pivot (1, 1)
    // gives an offset of (-200, -50).
    const Vec2 offset = size * (Vec2{0.5f} - canvasTransform->Pivot());
    surface->SetLocalScale(Vec3{size, SurfaceDepth});
    surface->SetLocalPosition({offset, 0});
}

// Press outranks hover, and hover outranks the kind of flag.
Color Flag3DLabel::BackgroundColor() const {
    if (pressed) return PressedColor;
    return highlighted ? HighlightColor : KindColor();
}

Color Flag3DLabel::KindColor() const {
    if (!config) return DefaultColor;
    if (config->IsSceneFlag()) return DefaultSceneTransitionColor;
    return config->IsModelFlag() ? DefaultLoadModelColor : DefaultColor;
}

void Flag3DLabel::UpdateGraphics() {
    if (backgroundImage) backgroundImage->SetColor(BackgroundColor());
}

void Flag3DLabel::SetHighlighted(bool value) {
    if (value == highlighted) return;
    highlighted = value;
    if (value) {
        UpdateGraphics();
    } else {
        // UpdateGraphics reads the state when it runs, not when it is scheduled, so a pointer that
        // returns within the delay keeps the highlight colour.
        CallLater(&Flag3DLabel::UpdateGraphics, UnhighlightDelay);
    }
}

void Flag3DLabel::SetPressed(bool value) {
    if (value == pressed) return;
    pressed = value;
    UpdateGraphics();
}

void Flag3DLabel::OnLaserPointerEnter(LaserPointer& /*laserPointer*/) {
    SetHighlighted(true);
    if (flag3DLabelTimer) flag3DLabelTimer->StartTimer();
}

void Flag3DLabel::OnLaserPointerExit(LaserPointer& /*laserPointer*/) {
    SetHighlighted(false);
    if (flag3DLabelTimer) flag3DLabelTimer->StopTimer();
}

// Picks one of three modes: fixed to the pivot, stepped about the vertical, or following the
// viewer freely. Forcing skips the smoothing in the last two; the fixed mode never smooths.
void Flag3DLabel::UpdateRotation(bool forceFullRotationUpdate) {
    if (!canvasTransform) return;
    Object& canvas = canvasTransform->GetObject();
    if (config && !config->RotationEnabled()) {
        // Faces back along the pivot's forward direction, toward whoever stands in front of it.
        const float pivotYaw = pivot ? EulerAngles(pivot->Rotation()).y : 0;
        canvas.SetRotation(Yaw(pivotYaw + 180));
        return;
    }
    if (!observedTransform) return;
    const Vec3 center =
        canvasCenterTransform ? canvasCenterTransform->Position() : canvas.Position();
    // The direction runs from the viewer to the label, so the canvas's forward axis points away
    // from the viewer.
    const Vec3 look = EulerAngles(LookRotation(center - observedTransform->Position()));
    const float turn = Time::Delta() * TurnRate;
    // The configured step only selects this mode; the threshold is RotationStep. With a stored yaw
    // of 10, a look yaw of 35 changes nothing, while 45 becomes the new target, and the canvas
    // eases toward it over the following frames.
    if (config && config->AngleRotationStep() > 0) {
        if (forceFullRotationUpdate) {
            lastYRotation = look.y;
            canvas.SetRotation(Yaw(lastYRotation));
            return;
        }
        // The plain difference: crossing between 359° and 0° re-aims at once.
        if (std::abs(look.y - lastYRotation) > RotationStep) lastYRotation = look.y;
        canvas.SetRotation(Slerp(canvas.Rotation(), Yaw(lastYRotation), turn));
        return;
    }
    // Roll is held at 0, so the label stays upright however the viewer moves.
    const Quat target = Euler(look.x, look.y, 0);
    if (forceFullRotationUpdate || !initialRotationSet) {
        initialRotationSet = true;
        canvas.SetRotation(target);
        return;
    }
    canvas.SetRotation(Slerp(canvas.Rotation(), target, turn));
}

void Flag3DLabel::Update() {
    if (!observedTransform) TakePlayerHead();
    Animate();
    // Tested after Animate, which may just have switched the object off.
    if (GetObject().ActiveInHierarchy()) UpdateRotation(false);
}

void Flag3DLabel::TakePlayerHead() {
    if (const Player* player = Player::Instance(); player && player->headReference) {
        observedTransform = player->headReference;
    }
}

void Flag3DLabel::Animate() {
    if (!animationEasing.Running()) return;
    const float value = animationEasing.Update();
    SetAlpha(value);
    PlaceBetween(value);
    // Only a fade that has ended can switch the label off: a fade-in ends at 1 and stays, a
    // fade-out ends at 0 and goes.
    if (!animationEasing.Running() && value <= HiddenAlpha) GetObject().SetActive(false);
}

void Flag3DLabel::SetAlpha(float alpha) const {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

// A share of 0 is the anchor and 1 the pivot; 0.25 lies a quarter of the way out.
void Flag3DLabel::PlaceBetween(float share) const {
    if (!anchor || !pivot) return;
    const Vec3 from = anchor->Position();
    GetObject().SetPosition(from + (pivot->Position() - from) * share);
}

}  // namespace Game
