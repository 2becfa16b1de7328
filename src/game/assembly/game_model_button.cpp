/*
 * Turns a resting laser into a new game. Entering starts two easings, one that fills the bar and
 * one that grows the followed object, and `Update` advances both. Leaving early stops the fill and
 * eases the size back, while a full bar does the same and then starts the game.
 */
#include "game/assembly/game_model_button.h"

#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/assembly/game_controller.h"

namespace Game {

using Glidework::EasingType;

void GameModelButton::Awake() { ShowBar(false); }

void GameModelButton::OnLaserPointerEnter(LaserPointer& /*laserPointer*/) { Activate(); }

void GameModelButton::OnLaserPointerExit(LaserPointer& /*laserPointer*/) { Deactivate(); }

void GameModelButton::Activate() {
    ShowBar(true);
    progressBarEasing.Start(0, 1, DwellDuration, EasingType::Linear, 0);
    ScaleTo(HoverScale);
}

void GameModelButton::Deactivate() {
    ScaleTo(1);
    ShowBar(false);
    progressBarEasing.Stop();
}

void GameModelButton::ScaleTo(float target) {
    // Starts from the present size, so leaving halfway through the growth causes no jump. The y
    // axis is read because x is held at 1.
    const float from = followTransform ? followTransform->LocalScale().y : 1;
    scaleEasing.Start(from, target, ScaleDuration, EasingType::OutCubic, 0);
}

void GameModelButton::Update() {
    if (progressBarEasing.Running()) {
        Fill(progressBarEasing.Update());
        // True only in the frame in which the fill ends. The button is reset before the game
        // starts, and the laser must enter again for another dwell.
        if (!progressBarEasing.Running()) {
            Deactivate();
            if (auto* controller = Engine::Find<GameController>())
                controller->StartNewGame(modelId);
        }
    }
    if (scaleEasing.Running()) {
        const float scale = scaleEasing.Update();
        if (followTransform) followTransform->SetLocalScale({1, scale, scale});
    }
}

void GameModelButton::LateUpdate() {
    if (followTransform) GetObject().SetWorldPose(followTransform->WorldPose());
}

void GameModelButton::ShowBar(bool shown) const {
    if (!progressBarRectTransform) return;
    progressBarRectTransform->GetObject().SetActive(shown);
    // Emptied when shown and when hidden, so no earlier progress is seen next time.
    Fill(0);
}

void GameModelButton::Fill(float progress) const {
    // A progress of 0.5 puts the right anchor at half the parent's width.
    if (progressBarRectTransform) progressBarRectTransform->SetAnchorMax({progress, 0});
}

}  // namespace Game
