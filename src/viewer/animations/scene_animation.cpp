/*
 * Plays an animation by setting its director's time by hand. `Update` adds the scaled frame time,
 * and `Play`, `Stop` and `SetTime` set the time directly; all of them go through `SetDirectorTime`
 * and then report progress. The director holds the time itself, while this class keeps just the
 * playing and paused flags. Stopping also starts a routine that applies the exit lists later.
 */
#include "viewer/animations/scene_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/timeline/director.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/host/command_targets.h"

namespace Viewer {
namespace {

/// What an animation seen through its own camera takes from the screen, and gives back.
void SetSceneViewShown(bool shown) {
    // The camera and the flags are looked up separately, so a scene with one of them still has
    // that one switched.
    if (SceneCamera* camera = SceneCamera::Instance()) {
        shown ? camera->ShowCamera() : camera->HideCamera();
    }
    if (FlagCommands* flags = Engine::Find<FlagCommands>()) {
        shown ? flags->ShowFlags() : flags->HideFlags();
    }
}

}  // namespace

void SceneAnimation::Awake() {
    playableDirector = GetObject().GetComponent<Engine::Director>();
    if (playableDirector) {
        playableDirector->RebuildGraph();
        playableDirector->timeUpdate = Engine::TimeUpdate::Manual;
    } else {
        Engine::Log::Error("The scene animation {} has no timeline director on its object",
                           GetObject().Path());
    }
    // Comes before the play on awake, which switches the same objects on again.
    SetAnimationObjectsActive(false);
    if (playOnAwake) Play();
}

// Also restarts an animation that is already playing. The time is set before the objects go on and
// before listeners are told.
void SceneAnimation::Play() {
    SetDirectorTime(0);
    playing = true;
    paused = false;
    SetAnimationObjectsActive(true);
    OnAnimationProgress();
    if (hideMainCamera) SetSceneViewShown(false);
}

// Clears the flags before listeners are told, so a progress handler already sees it stopped, at
// time 0.
void SceneAnimation::Stop() {
    SetDirectorTime(0);
    playing = paused = false;
    SetAnimationObjectsActive(false);
    OnAnimationProgress();
    StartRoutine(ApplyExitLists());
    if (hideMainCamera) SetSceneViewShown(true);
}

void SceneAnimation::Pause() {
    playing = false;
    paused = true;
}

void SceneAnimation::Resume() {
    playing = true;
    paused = false;
}

// With 2 s of length, a step from 1.99 to 2.01 either wraps to 0 or stops. Without a director the
// duration is 0, so at a speed not below 0 a run that does not loop finishes in its first update.
void SceneAnimation::Update() {
    if (!playing) return;
    double time = Time() + static_cast<double>(Engine::Time::Delta() * speed);
    if (time >= DurationTime()) {
        // A loop starts again at exactly 0: the overshoot of this frame is dropped.
        if (loop) {
            time = 0;
            OnAnimationLooped();
        } else {
            Stop();
            OnAnimationFinished();
        }
    }
    // `Stop`, or a handler of the looped event, may have ended the run above. Without this second
    // check the old time would overwrite the 0 that `Stop` set.
    if (!playing) return;
    SetDirectorTime(time);
    OnAnimationProgress();
}

// Null entries are skipped. An object in both lists ends up on, since the second list is applied
// last.
Engine::Routine SceneAnimation::ApplyExitLists() {
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    for (const Engine::Ref<Engine::Object>& object : hideOnExit) {
        if (object) object->SetActive(false);
    }
    for (const Engine::Ref<Engine::Object>& object : showOnExit) {
        if (object) object->SetActive(true);
    }
}

double SceneAnimation::Time() const { return playableDirector ? playableDirector->Time() : 0; }

void SceneAnimation::SetTime(double value) {
    SetDirectorTime(ClampTime(value));
    OnAnimationProgress();
}

void SceneAnimation::SetFrame(int value) {
    // The cast keeps the fraction: frame 90 at 60 fps is 1.5 s, where whole-number division would
    // give 1.
    SetTime(fps <= 0 ? 0 : ClampTime(static_cast<double>(value) / fps));
}

double SceneAnimation::DurationTime() const {
    return playableDirector ? playableDirector->Duration() : 0;
}

double SceneAnimation::FrameToTime(int frame) const {
    return fps <= 0 ? 0 : ClampTime(static_cast<double>(frame) / fps);
}

// The time is clamped first, so with 2 s at 60 fps a time of 5 s gives frame 120.
int SceneAnimation::TimeToFrame(double time) const {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(
        std::nearbyint(static_cast<float>(ClampTime(time)) * static_cast<float>(fps)));
}

// A share of 1.5 of 4 s gives 6 s; `SetNormalizedTime` passes it on to `SetTime`, which cuts it to
// 4.
double SceneAnimation::NormalizedTimeToTime(double normalizedTime) const {
    return DurationTime() * normalizedTime;
}

double SceneAnimation::TimeToNormalizedTime(double time) const {
    const double duration = DurationTime();
    return duration > 0 ? time / duration : 0;
}

// `std::clamp` needs a duration not below 0. Without a director every time becomes 0.
double SceneAnimation::ClampTime(double time) const {
    return std::clamp(time, 0.0, DurationTime());
}

// Reads the time back from the director, so it has to be called after the time is set.
void SceneAnimation::OnAnimationProgress() const {
    AnimationProgress.Invoke(Time(), DurationTime());
}

void SceneAnimation::SetAnimationObjectsActive(bool active) const {
    for (const Engine::Ref<Engine::Object>& object : animationObjects) {
        if (object) object->SetActive(active);
    }
}

// Without a director this does nothing, which lets the callers above skip their own check.
void SceneAnimation::SetDirectorTime(double seconds) const {
    if (!playableDirector) return;
    playableDirector->SetTime(seconds);
    playableDirector->DeferredEvaluate();
}

}  // namespace Viewer
