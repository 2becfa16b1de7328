#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/service.h"

namespace Robot {

struct FaceAnimation {
    std::string name;
    std::vector<int> frames;            ///< Cells of the face atlas.
    std::vector<float> framesDuration;  ///< Seconds, one for each frame.
};

/// The animations of the resource "robot_face_animations", read on first use and kept for the run.
/// A line reads "name | cells | milliseconds"; one that does not is skipped.
class FaceAnimations final : public Engine::Service {
public:
    FaceAnimations();

    /// Null for an unknown name.
    const FaceAnimation* Find(std::string_view name) const;

private:
    void AddLine(std::string_view line);

    std::map<std::string, FaceAnimation, std::less<>> animations;
};

}  // namespace Robot
