#pragma once

#include <vector>

#include "engine/timeline/track.h"
#include "viewer/subtitles/subtitles_behaviour.h"

namespace Viewer {

/// Each evaluated frame, tells the `SubtitlesManager` the key of the clip of greatest weight: the
/// earlier on a tie, and "" when no clip weighs anything. It keeps nothing from frame to frame.
class SubtitlesMixerBehaviour final : public Engine::Mixer {
public:
    /// One for each clip of the track, in its order.
    explicit SubtitlesMixerBehaviour(std::vector<SubtitlesBehaviour> inputs)
        : inputs(std::move(inputs)) {}

    void ProcessFrame(const Engine::MixerFrame& frame) override;

private:
    std::vector<SubtitlesBehaviour> inputs;
};

}  // namespace Viewer
