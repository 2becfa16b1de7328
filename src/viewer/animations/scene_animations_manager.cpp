/*
 * Keeps two choices over the loaded scenes' animations, the default loop and the selected main
 * animation, and sees that one gives way to the other. Init fills the list, takes the defaults
 * from it and then makes the selection, which hangs the handlers on the chosen animation's events.
 * Playing stops the default loop before the main animation starts; a stop by the host or the
 * finished event starts the loop again and hides the subtitle. Switching between the two loop
 * variants replaces only the default loop, and leaves the main animation alone.
 */
#include "viewer/animations/scene_animations_manager.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "game/core/scene_loader.h"
#include "game/player/fade_panel.h"
#include "viewer/scene_data.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace Viewer {
namespace {

using Manager = SceneAnimationsManager;

void HideSubtitle() {
    if (SubtitlesManager* subtitles = SubtitlesManager::Instance()) subtitles->HideSubtitle();
}

void PlayIfAny(const Engine::Ref<SceneAnimation>& animation) {
    if (animation) animation->Play();
}

// False as well when there is no scene loader, so a scene set up without one waits for the host to
// play.
bool AutoPlayAsked() {
    const Game::SceneLoader* loader = Game::SceneLoader::Instance();
    return loader && Game::IsSet(loader->LoadSceneParameters(), Manager::AutoPlayParameter);
}

}  // namespace

SceneAnimationsManager* SceneAnimationsManager::Instance() {
    return Engine::Find<SceneAnimationsManager>();
}

void SceneAnimationsManager::Init() {
    sceneAnimations.clear();
    for (SceneAnimation* animation : Engine::FindAll<SceneAnimation>()) {
        sceneAnimations.emplace_back(animation);
    }
    InitDefaultAnimations();
    // Starts from the animated variant alone: with just a still loop in the scene this stays null
    // until ToggleLoopAnimationVisibility(false) picks the still one.
    defaultAnimation = defaultAnimationAnimated;
    SetDefaultSelectedAnimation();
}

void SceneAnimationsManager::InitDefaultAnimations() {
    for (const Engine::Ref<SceneAnimation>& animation : sceneAnimations) {
        // The conditional yields the member itself, which is then assigned, so a later loop
        // replaces an earlier one of its kind: of two that play on waking, the second is kept.
        if (!animation || !animation->Loop()) continue;
        (animation->PlayOnAwake() ? defaultAnimationAnimated : defaultAnimationStatic) = animation;
    }
}

void SceneAnimationsManager::SetDefaultSelectedAnimation() {
    const auto own = std::ranges::find_if(sceneAnimations, [](const auto& animation) {
        return animation && animation->HideMainCamera();
    });
    // With no match this still clears the selection, and the autoplay request is dropped because
    // SelectAnimation returns before scheduling it.
    SelectAnimation(own == sceneAnimations.end() ? nullptr : own->Get(), AutoPlayAsked());
}

void SceneAnimationsManager::SelectAnimation(SceneAnimation* sceneAnimation, bool autoPlay) {
    // The handlers come off the old animation before the reference is replaced. Selecting the same
    // animation twice therefore leaves it with one subscription per event, and a deselected one no
    // longer brings the default loop back.
    if (SceneAnimation* previous = selectedAnimation.Get()) {
        previous->AnimationProgress.Unsubscribe(this, &Manager::AnimationProgressHandler);
        previous->AnimationLooped.Unsubscribe(this, &Manager::AnimationLoopedHandler);
        previous->AnimationFinished.Unsubscribe(this, &Manager::AnimationFinishedHandler);
    }
    selectedAnimation = sceneAnimation;
    if (!sceneAnimation) return;
    sceneAnimation->AnimationProgress.Subscribe(this, &Manager::AnimationProgressHandler);
    sceneAnimation->AnimationLooped.Subscribe(this, &Manager::AnimationLoopedHandler);
    sceneAnimation->AnimationFinished.Subscribe(this, &Manager::AnimationFinishedHandler);
    // The delayed call reads the selection at the time it runs, through PlaySelectedAnimation.
    if (autoPlay) CallLater(&Manager::AutoPlaySelectedAnimation, AutoPlayDelay);
}

void SceneAnimationsManager::PlaySelectedAnimation(bool fade) {
    if (selectedAnimation) StartRoutine(PlaySelected(fade));
}

Engine::Routine SceneAnimationsManager::PlaySelected(bool fade) {
    // The panel is null without a fade, or when the scene has none; the animation then starts with
    // no wait for a cover.
    if (Game::FadePanel* panel = fade ? Game::FadePanel::Instance() : nullptr) {
        panel->FadeIn();
        co_await Engine::Seconds(FadeInWait);
    }
    // The loop stops before the main animation starts, so the two do not run together; with a fade
    // the cover hides the change.
    if (defaultAnimation) defaultAnimation->Stop();
    // Checked again because the selection may have changed or been cleared during the wait.
    if (selectedAnimation) selectedAnimation->Play();
    if (fade && Game::FadePanel::Instance()) {
        co_await Engine::Seconds(CoveredWait);
        // Looked up afresh after the wait instead of holding a pointer across it, since the panel
        // may be gone by then.
        if (Game::FadePanel* panel = Game::FadePanel::Instance()) panel->FadeOut();
    }
}

void SceneAnimationsManager::PauseSelectedAnimation() const {
    if (selectedAnimation) selectedAnimation->Pause();
}

void SceneAnimationsManager::ResumeSelectedAnimation() const {
    if (selectedAnimation) selectedAnimation->Resume();
}

void SceneAnimationsManager::StopSelectedAnimation() const {
    // Without a selection the default loop is left as it is, not restarted.
    if (!selectedAnimation) return;
    selectedAnimation->Stop();
    HideSubtitle();
    PlayIfAny(defaultAnimation);
}

void SceneAnimationsManager::SetAnimationNormalizedTime(double normalizedTime) const {
    if (!selectedAnimation) return;
    selectedAnimation->SetNormalizedTime(normalizedTime);
    HideSubtitle();
}

void SceneAnimationsManager::ToggleLoopAnimationVisibility(bool visible) {
    const Engine::Ref<SceneAnimation>& candidate =
        visible ? defaultAnimationAnimated : defaultAnimationStatic;
    // Asking for the variant already in use does nothing, so its loop is not restarted from the
    // beginning.
    if (!candidate || candidate == defaultAnimation) return;
    // Read before the stop and the swap, which would lose the answer. While the main animation
    // plays it is false, so only the reference changes.
    const bool loopPlays = defaultAnimation && defaultAnimation->IsPlaying();
    if (loopPlays) defaultAnimation->Stop();
    defaultAnimation = candidate;
    if (loopPlays) defaultAnimation->Play();
}

std::string SceneAnimationsManager::GetSelectedAnimationLabel() const {
    const SceneData* data = SceneData::Instance();
    const AnimationJson* entry = data && selectedAnimation
                                     ? data->GetAnimationJson(selectedAnimation->AnimationId())
                                     : nullptr;
    return entry && !entry->label.empty() ? entry->label : MissingLabel;
}

// The progress is the host's to show; the viewer itself has nothing to do with it.
void SceneAnimationsManager::AnimationProgressHandler(double /*time*/, double /*duration*/) {}

void SceneAnimationsManager::AnimationLoopedHandler() { Engine::Log::Info("Animation looped"); }

void SceneAnimationsManager::AnimationFinishedHandler() {
    Engine::Log::Info("Animation finished");
    PlayIfAny(defaultAnimation);
    HideSubtitle();
}

}  // namespace Viewer
