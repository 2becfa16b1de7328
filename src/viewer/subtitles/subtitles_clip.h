#pragma once

#include "viewer/subtitles/subtitles_behaviour.h"

namespace Viewer {

/// A subtitle clip as its track holds it. Each director that plays the track works on its own
/// copy of the template.
struct SubtitlesClip {
    SubtitlesBehaviour clipTemplate;
};

}  // namespace Viewer
