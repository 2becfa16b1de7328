#pragma once

#include "cooker/video/storyboard.h"

namespace Cooker {

/// Draws, speaks and encodes a storyboard as H.264, with a sound track if anything is said. It
/// works in a folder beside `mp4`.
void Film(const Storyboard& board, const Path& mp4);

}  // namespace Cooker
