#pragma once

#include <vector>

#include "viewer/animations/scene_animation.h"
#include "viewer/host/command_targets.h"

namespace Viewer {

/// Picks, among the animations of the loaded scenes, the loop that plays while nothing else does,
/// in an animated and a still variant, and the main animation that the host plays; after the
/// main one the loop comes back. Unusable until `Init` has run; the operations on the main
/// animation do nothing while none is selected.
class SceneAnimationsManager final : public AnimationCommands {
public:
    /// Named when no animation is selected, or the scene's data gives the selected one no label.
    static constexpr const char* MissingLabel = "Název animace nezadán";
    /// The scene-load parameter that plays the main animation as soon as the scene is set up.
    static constexpr const char* AutoPlayParameter = "autoPlayAnimation";
    static constexpr float AutoPlayDelay = 0.001f;
    /// The cover is complete this long after it starts to come in.
    static constexpr float FadeInWait = 0.2f;
    /// How long the view stays covered once the main animation has started under it.
    static constexpr float CoveredWait = 0.1f;

    std::vector<Engine::Ref<SceneAnimation>> sceneAnimations;
    Engine::Ref<SceneAnimation> defaultAnimation;
    Engine::Ref<SceneAnimation> defaultAnimationAnimated;  ///< Loops and plays on waking.
    Engine::Ref<SceneAnimation> defaultAnimationStatic;    ///< Loops, and waits to be played.

    /// That of the loaded scenes, searched for on every call; null when there is none.
    static SceneAnimationsManager* Instance();

    /// Finds the scene's animations: the last looping ones of each kind are the defaults, and the
    /// first with its own camera is selected, played at once when the scene was asked for with
    /// "autoPlayAnimation".
    void Init();

    SceneAnimation* SelectedAnimation() const { return selectedAnimation.Get(); }
    /// Plays it `AutoPlayDelay` later when `autoPlay`; none selects nothing.
    void SelectAnimation(SceneAnimation* sceneAnimation, bool autoPlay);

    /// Stops the default loop and plays the main animation, behind a short cover when `fade` and
    /// the view has a fade panel.
    void PlaySelectedAnimation(bool fade);
    void PauseSelectedAnimation() const;
    void ResumeSelectedAnimation() const;
    /// Hides the subtitle and plays the default loop again.
    void StopSelectedAnimation() const;
    /// Also hides the subtitle, so that the line of the new time shows once it plays.
    void SetAnimationNormalizedTime(double normalizedTime) const;

    /// The animated loop when `visible`, else the still one, from now if a loop plays, or else
    /// from when the main animation ends.
    void ToggleLoopAnimationVisibility(bool visible) override;

    /// From the scene's data, in the application's locale; `MissingLabel` without one.
    std::string GetSelectedAnimationLabel() const;

    void AutoPlaySelectedAnimation() { PlaySelectedAnimation(false); }

    /// Hung on the main animation's events.
    void AnimationProgressHandler(double time, double duration);
    void AnimationLoopedHandler();
    void AnimationFinishedHandler();

private:
    void InitDefaultAnimations();
    void SetDefaultSelectedAnimation();
    Engine::Routine PlaySelected(bool fade);

    Engine::Ref<SceneAnimation> selectedAnimation;
};

}  // namespace Viewer
