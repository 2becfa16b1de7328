#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Robot {

struct FaceAnimation {
    std::string name;
    std::vector<int> frames;            ///< Cells of the face atlas.
    std::vector<float> framesDuration;  ///< Seconds, one for each frame.
};

using FaceAnimationTable = std::map<std::string, FaceAnimation, std::less<>>;

/// Reads lines "name | cells | milliseconds", where the last duration stands for the frames that
/// have none. A line that does not read so is skipped, one with a bad number with a warning, and
/// the first line of a name wins.
FaceAnimationTable ReadFaceAnimations(std::string_view text);

}  // namespace Robot
