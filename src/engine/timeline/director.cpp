/*
 * Advances and applies timelines once a frame. Play and DeferredEvaluate enlist a director with
 * the DirectorClock, whose Timelines phase calls Advance; a director still playing enlists itself
 * again for the next frame. Evaluate then works out each clip's weight and hands the weights to
 * the track's mixer.
 */
#include "engine/timeline/director.h"

#include <cmath>

#include "engine/scene/service.h"
#include "engine/system/time.h"

namespace Engine {

/// Keeps the directors that have work to do, in the order they asked: of two that move the same
/// object, the later request wins.
class DirectorClock final : public Service {
public:
    void Enlist(Director& director) {
        // Removing the earlier entry keeps a director in the list once and moves it to the end.
        std::erase(waiting, &director);
        waiting.emplace_back(director);
    }

private:
    void Run(Phase phase) override {
        if (phase != Phase::Timelines) return;
        // Directors that enlist during the pass go into the other list, so the one being walked
        // does not change and they wait for the next pass.
        std::swap(waiting, running);
        for (const Ref<Director>& director : running) {
            try {
                if (director) director->Advance(Time::Delta());
            } catch (...) {
                director->LogFailure("A timeline");
            }
        }
        running.clear();
    }

    std::vector<Ref<Director>> waiting, running;
};

void Director::Play() {
    const bool atItsEnd = !playing && !loop && time >= Duration();
    if (atItsEnd && timeUpdate == TimeUpdate::GameTime) time = 0;
    playing = true;
    DeferredEvaluate();
}

void Director::Stop() {
    // The clock may still list this director; with evaluationDue cleared, Advance returns at once.
    playing = evaluationDue = false;
    time = 0;
}

void Director::DeferredEvaluate() {
    evaluationDue = true;
    Use<DirectorClock>().Enlist(*this);
}

void Director::Advance(double seconds) {
    if (!std::exchange(evaluationDue, false)) return;
    if (playing && timeUpdate == TimeUpdate::GameTime) {
        const double duration = Duration();
        time += seconds;
        // With a duration of 4, a step from 3.9 to 4.2 wraps to 0.2 when looping and otherwise
        // stops at 4. A loop of zero length also stops, since fmod by 0 gives no number.
        playing = time < duration || (loop && duration > 0);
        time = playing ? std::fmod(time, duration) : duration;
        // Enlisted before Evaluate, so a mixer that throws does not end playback.
        if (playing) DeferredEvaluate();
    }
    Evaluate();
}

void Director::RebuildGraph() {
    // The old mixers go first, because they refer to tracks that `mixed` may be the last to keep
    // alive.
    mixers.clear();
    mixed = timeline;
    if (!mixed) return;
    for (const auto& track : mixed->Tracks()) mixers.push_back(track->CreateMixer());
}

void Director::Evaluate() {
    if (!timeline) return;
    if (mixed != timeline || mixers.size() != timeline->Tracks().size()) RebuildGraph();
    // At its very end a timeline shows its last moment, not the emptiness after it.
    const double moment = std::max(0.0, std::min(time, std::nextafter(Duration(), 0.0)));
    for (std::size_t i = 0; i < mixers.size(); ++i) {
        const Track& track = *mixed->Tracks()[i];
        weights.resize(track.ClipCount());
        for (std::size_t clip = 0; clip < weights.size(); ++clip) {
            weights[clip] = track.Weight(clip, moment);
        }
        mixers[i]->ProcessFrame({moment, weights});
    }
}

}  // namespace Engine
