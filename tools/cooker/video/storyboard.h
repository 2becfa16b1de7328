#pragma once

#include "cooker/core/digest.h"
#include "cooker/core/files.h"

namespace Cooker {

/// One drawing of a video: an SVG file, or one cell of the grid that the file holds.
struct Drawing {
    Path file;
    int grid = 1;  ///< Cells across, and as many down.
    int cell = 0;  ///< Counted row by row from the top left.
};

/// Drawings that follow each other, round after round, until the words have been said.
struct Shot {
    std::vector<Drawing> drawings;
    float each = 1;      ///< Seconds that a drawing stays.
    std::string spoken;  ///< May be empty, like the caption.
    std::string caption;
};

/// What an author writes to get a video:
///
///     size: [960, 540]
///     locale: en                                   # of the voice; only with "say"
///     shots:
///       - pictures: [help/aim.svg, help/press.svg] # below pictures/; fitted into the frame
///         each: 1.5
///         caption: Hold the trigger                # optional
///         say: Hold the trigger to aim the laser.  # optional
///       - {atlas: robot/face_atlas.svg, grid: 8, cells: [5, 6, 5], each: 0.2}
struct Storyboard {
    /// `source` is the folder of all the sources. Throws a Mistake.
    static Storyboard Load(const Path& file, const Path& source);

    /// Changes with anything that can be seen or heard.
    Digest Fingerprint() const;

    int width = 0;
    int height = 0;
    std::string locale;
    std::vector<Shot> shots;
};

}  // namespace Cooker
