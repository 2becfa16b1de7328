#pragma once

#include "engine/scene/component.h"
#include "engine/timeline/timeline.h"

namespace Engine {

enum class TimeUpdate {
    GameTime,  ///< `Play` runs it by the frame time.
    Manual,    ///< Only `SetTime` moves it.
};

/// Plays a timeline. Unless asked to `Evaluate` now, it applies the tracks once a frame, after
/// `LateUpdate`. What they set stays set when it stops.
class Director final : public Component {
public:
    std::shared_ptr<const Timeline> timeline;
    TimeUpdate timeUpdate = TimeUpdate::GameTime;
    bool loop = false;  ///< Otherwise it applies the timeline's end and stops there.

    /// Seconds. Setting it applies nothing by itself.
    double Time() const { return time; }
    void SetTime(double seconds) { time = seconds; }
    double Duration() const { return timeline ? timeline->Duration() : 0; }

    /// Goes on from the present time; from the end of a timeline that does not loop, starts over.
    void Play();
    /// Rewinds to 0 without applying anything.
    void Stop();
    bool IsPlaying() const { return playing; }

    void Evaluate();
    /// Evaluates later this frame, at the time that it has by then.
    void DeferredEvaluate();

    /// Makes fresh mixers. It happens by itself when the timeline or its number of tracks changes.
    void RebuildGraph();

private:
    friend class DirectorClock;

    void OnDisable() override { playing = false; }
    void Advance(double seconds);

    double time = 0;
    bool playing = false;
    bool evaluationDue = false;
    std::shared_ptr<const Timeline> mixed;  ///< The timeline whose tracks the mixers refer to.
    std::vector<std::unique_ptr<Mixer>> mixers;
    std::vector<float> weights;
};

}  // namespace Engine
