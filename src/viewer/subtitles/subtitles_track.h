#pragma once

#include "engine/timeline/track.h"
#include "viewer/subtitles/subtitles_clip.h"

namespace Viewer {

/// The row of a timeline that carries its subtitles. It is bound to no object of the scene: its
/// mixer hands the key of the strongest clip to the `SubtitlesManager`.
class SubtitlesTrack final : public Engine::ClipTrack<SubtitlesClip> {
public:
    std::unique_ptr<Engine::Mixer> CreateMixer() const override;
};

}  // namespace Viewer
