#pragma once

#include <algorithm>

#include "engine/scene/event.h"
#include "engine/system/time.h"
#include "glidework/easing/easing_functions.h"

namespace Glidework {

template <typename T>
using ValueChangedDelegate = std::function<void(T)>;
using EasingStartedDelegate = std::function<void()>;
using EasingFinishedDelegate = std::function<void()>;
using EasingStoppedDelegate = std::function<void()>;

/// An easing of any value type, as `EasingManager` sees it.
class AnyEasing : public Engine::Referent {
public:
    virtual ~AnyEasing() = default;
    virtual void Advance() = 0;
};

/// A value that runs from one end to another along a curve, after a delay.
///
/// Its owner keeps it for life and, each frame while it is `Running`, applies `Update()`. If it is
/// no longer running after that, the run has just ended.
template <typename T>
class Easing : public AnyEasing {
public:
    Engine::Event<T> ValueChanged;
    Engine::Event<> EasingStarted;
    Engine::Event<> EasingFinished;
    Engine::Event<> EasingStopped;

    bool Running() const { return running; }
    const T& From() const { return from; }
    const T& To() const { return to; }
    const T& Value() const { return value; }
    float Duration() const { return duration; }
    float Delay() const { return delay; }
    Glidework::EasingFunction EasingFunction() const { return curve; }

    /// Begins or restarts a run. With no duration it has its end value from the outset, and
    /// finishes on its first update after the delay.
    void Start(T newFrom, T newTo, float newDuration = 1,
               EasingType easingType = EasingType::Linear, float newDelay = 0) {
        from = newFrom;
        to = newTo;
        running = true;
        duration = newDuration;
        time = 0;
        curve = EasingFunctions::Get(easingType);
        delay = newDelay;
        Recompute();
        OnEasingStarted();
        OnValueChanged(value);
    }

    /// Abandons a run where it is.
    void Stop() {
        if (!running) return;
        running = false;
        OnEasingStopped();
    }

    T Update() { return Update(Engine::Time::Delta()); }

    T Update(float deltaTime) {
        if (!running) return value;
        const bool ends = time + deltaTime >= End();
        SetTime(time + deltaTime);
        if (ends) {
            running = false;
            OnEasingFinished();
        }
        return value;
    }

    /// Seconds since `Start`, the delay included. Setting it never ends a run.
    float Time() const { return time; }
    void SetTime(float seconds) {
        if (!running) return;
        time = seconds >= End() ? End() : std::max(seconds, 0.0f);
        Recompute();
        OnValueChanged(value);
    }

protected:
    explicit Easing(T zero) : from(zero), to(zero), value(zero) {}

    /// `elapsed` counts from the end of the delay.
    virtual T ComputeValue(T start, T end, float elapsed, float length,
                           Glidework::EasingFunction easingFunction) const = 0;

    virtual void OnValueChanged(T changed) { ValueChanged.Invoke(changed); }
    virtual void OnEasingStarted() { EasingStarted.Invoke(); }
    virtual void OnEasingFinished() { EasingFinished.Invoke(); }
    virtual void OnEasingStopped() { EasingStopped.Invoke(); }

private:
    void Advance() override { Update(); }

    float End() const { return delay + std::max(duration, 0.0f); }

    void Recompute() {
        // Taking the delay off the end time need not give the duration exactly.
        const float elapsed = time >= End() ? duration : std::max(time - delay, 0.0f);
        value = duration > 0 ? ComputeValue(from, to, elapsed, duration, curve) : to;
    }

    bool running = false;
    T from;
    T to;
    float duration = 0;
    T value;
    float delay = 0;
    Glidework::EasingFunction curve = nullptr;
    float time = 0;
};

}  // namespace Glidework
