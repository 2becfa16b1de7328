/*
 * Copies the clips' templates, in the track's order, into a new mixer, which pairs them with the
 * frame's weights by index.
 */
#include "viewer/subtitles/subtitles_track.h"

#include <algorithm>

#include "viewer/subtitles/subtitles_mixer_behaviour.h"

namespace Viewer {

std::unique_ptr<Engine::Mixer> SubtitlesTrack::CreateMixer() const {
    std::vector<SubtitlesBehaviour> inputs;
    std::ranges::transform(Clips(), std::back_inserter(inputs), &SubtitlesClip::clipTemplate);
    return std::make_unique<SubtitlesMixerBehaviour>(std::move(inputs));
}

}  // namespace Viewer
