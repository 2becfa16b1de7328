/*
 * Eases the model's scale and world position side by side, one step in each frame, from wherever
 * it stands when the ending starts. `Init` must have run before a reset, which writes back the
 * values it stored.
 */
#include "game/assembly/game_model_animator.h"

#include "engine/scene/object.h"

namespace Game {

using Glidework::EasingType;

void GameModelAnimator::Init() {
    initialPosition = GetObject().Position();
    initialScale = GetObject().LocalScale();
}

void GameModelAnimator::ResetInitialState() {
    // An easing left running would move the model away again in the next `Update`.
    scaleEasing.Stop();
    positionEasing.Stop();
    GetObject().SetPosition(initialPosition);
    GetObject().SetLocalScale(initialScale);
}

void GameModelAnimator::AnimatoToDisappeared() {
    const Engine::Vec3 position = GetObject().Position();
    // A model at (0, 1, 2) ends at (0, 0, 1) with scale 0; the cubic start covers only an eighth
    // of that in the first second.
    scaleEasing.Start(GetObject().LocalScale(), Engine::Vec3{0}, DisappearDuration,
                      EasingType::InCubic, 0);
    positionEasing.Start(position, position + DisappearOffset, DisappearDuration,
                         EasingType::InCubic, 0);
}

void GameModelAnimator::Update() {
    if (scaleEasing.Running()) GetObject().SetLocalScale(scaleEasing.Update());
    if (positionEasing.Running()) GetObject().SetPosition(positionEasing.Update());
}

}  // namespace Game
