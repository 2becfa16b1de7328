#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Image;
}

namespace Game {

/// The row of dots under the locations viewer, one a location, the current one lit.
class LocationsViewerPoints final : public Engine::Component {
public:
    static constexpr float DimAlpha = 40 / 255.0f;

    /// A child of this object, hidden once dots are made from it.
    Engine::Ref<Engine::Image> pointPrefab;

    int Index() const { return index; }
    /// Lights the dot at that index, white, and dims the others.
    void SetIndex(int value);
    const std::vector<Engine::Ref<Engine::Image>>& Points() const { return points; }

    /// Replaces the dots by `pointsCount` new ones, and lights the first.
    void Init(int pointsCount);
    void ReleasePoints();

private:
    std::vector<Engine::Ref<Engine::Image>> points;
    int index = 0;
};

}  // namespace Game
