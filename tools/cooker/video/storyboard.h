#pragma once

#include <optional>

#include "cooker/core/digest.h"
#include "cooker/core/files.h"

namespace Cooker {

/// One drawing of a video: an SVG file, or one cell of the grid that the file holds.
struct Drawing {
    Path file;
    int grid = 1;  ///< Cells across, and as many down.
    int cell = 0;  ///< Counted row by row from the top left.
};

/// A stretch of a recorded video, shown with the shot's drawings beside it.
struct Footage {
    Path file;
    float from = 0;  ///< Seconds into the recording.
    float to = 0;
    int width = 0;  ///< Of its pictures.
    int height = 0;
};

/// Drawings that follow each other, round after round, until the words have been said. With
/// footage the shot lasts as long as its stretch, or, when the words need longer, holds the
/// stretch's last picture until they end.
struct Shot {
    std::vector<Drawing> drawings;
    float each = 1;      ///< Seconds that a drawing stays.
    std::string spoken;  ///< May be empty, like the caption.
    std::string caption;
    std::optional<Footage> footage;
};

/// What an author writes to get a video. Every file is named by its path in the sources:
///
///     size: [1280, 720]
///     locale: en                                   # of the voice; only with "say"
///     shots:
///       - pictures: [pictures/help/aim.svg]        # fitted into the frame
///         each: 1.5
///         caption: Hold the trigger                # optional
///         say: Hold the trigger to aim the laser.  # optional
///       - {atlas: pictures/robot/face.svg, grid: 8, cells: [5, 6, 5], each: 0.2}
///       - footage: videos/footage/laser.mp4       # in the left three quarters; the drawings
///         from: 2.5                                # share the rest, each for "each" seconds
///         to: 7                                    # (by default the whole shot)
///         pictures: [videos/drawings/trigger.svg]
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
