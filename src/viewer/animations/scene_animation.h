#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"

namespace Engine {
class Director;
class Object;
}  // namespace Engine

namespace Viewer {

/// Told the time and the duration, in seconds, after every change of the time.
using AnimationProgressDelegate = Engine::Event<double, double>::Handler;

/// One of a viewer scene's animations: it drives the timeline director on its own object by hand,
/// a frame at a time, so that nothing else advances it. Its own objects are on only while it
/// plays; one seen through its own camera hides the scene camera and the flags meanwhile.
/// Everything on it can be called before it has woken; it logs, by name, a missing director.
class SceneAnimation final : public Engine::Component {
public:
    Engine::Event<double, double> AnimationProgress;
    /// A looping run has wrapped back to 0.
    Engine::Event<> AnimationLooped;
    /// A run that does not loop has reached its end, and has stopped.
    Engine::Event<> AnimationFinished;

    std::string animationId;  ///< Its entry among the scene data's animations.
    int fps = 60;             ///< For the frame conversions alone.
    float speed = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool hideMainCamera = false;
    std::vector<Engine::Ref<Engine::Object>> animationObjects;
    /// Switched off, then the next list on, two frame ends after each stop.
    std::vector<Engine::Ref<Engine::Object>> hideOnExit;
    std::vector<Engine::Ref<Engine::Object>> showOnExit;
    Engine::Ref<Engine::Director> playableDirector;

    const std::string& AnimationId() const { return animationId; }
    void SetAnimationId(std::string value) { animationId = std::move(value); }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    bool HideMainCamera() const { return hideMainCamera; }
    void SetHideMainCamera(bool value) { hideMainCamera = value; }
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }

    /// From 0, with its objects on.
    void Play();
    /// Back to 0 with its objects off, also when it was not playing.
    void Stop();
    /// Holds the time; the objects, the pose and the cameras stay as they are.
    void Pause();
    /// Goes on from the present time, stopped or paused.
    void Resume();

    /// Seconds. Setting it shows the pose of that time at the end of the frame, playing or not.
    double Time() const;
    void SetTime(double value);
    int Frame() const { return TimeToFrame(Time()); }
    void SetFrame(int value);
    double NormalizedTime() const { return TimeToNormalizedTime(Time()); }
    void SetNormalizedTime(double value) { SetTime(NormalizedTimeToTime(value)); }
    double DurationTime() const;
    int DurationFrames() const { return TimeToFrame(DurationTime()); }

    /// 0 when `fps` is not above 0.
    double FrameToTime(int frame) const;
    /// Halves go to the even frame.
    int TimeToFrame(double time) const;
    /// Not clamped.
    double NormalizedTimeToTime(double normalizedTime) const;
    /// 0 for an animation of no length.
    double TimeToNormalizedTime(double time) const;
    double ClampTime(double time) const;

    void OnAnimationProgress() const;
    void OnAnimationLooped() const { AnimationLooped.Invoke(); }
    void OnAnimationFinished() const { AnimationFinished.Invoke(); }

    void SetAnimationObjectsActive(bool active) const;

private:
    void Awake() override;
    void Update() override;

    void SetDirectorTime(double seconds) const;
    Engine::Routine ApplyExitLists();

    bool playing = false;
    bool paused = false;
};

}  // namespace Viewer
