#include "game/player/fade_panel.h"

#include "engine/scene/find.h"

namespace Game {

using namespace Engine;

FadePanel* FadePanel::Instance() { return FindCached<FadePanel>(); }

void FadePanel::FadeIn() {
    Show(true, 0);
    fadeEasing.Start(0, 1, FadeInDuration);
}

void FadePanel::FadeOut() {
    Show(true, 1);
    fadeEasing.Start(1, 0, FadeOutDuration);
}

void FadePanel::SetFadedIn() {
    fadeEasing.Stop();
    Show(true, 1);
}

void FadePanel::SetFadedOut() {
    fadeEasing.Stop();
    Show(false, 0);
}

void FadePanel::Update() {
    if (!fadeEasing.Running()) return;
    const float alpha = fadeEasing.Update();
    Show(fadeEasing.Running() || alpha > 0, alpha);
}

void FadePanel::Show(bool shown, float alpha) const {
    if (!canvasGroup) return;
    canvasGroup->alpha = alpha;
    canvasGroup->GetObject().SetActive(shown);
}

}  // namespace Game
