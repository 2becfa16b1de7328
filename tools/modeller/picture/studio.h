#pragma once

#include <memory>
#include <optional>

#include "modeller/model/model.h"
#include "modeller/picture/picture.h"

namespace Modeller {

class RayScene;

struct View {
    Vec3 eye{0};
    Vec3 target{0, 0, 1};
    float fieldOfView = 60;  ///< Vertical, degrees.
    int width = 640;
    int height = 360;
    bool transparent = false;  ///< No sky.

    /// Where a point falls, in pixels from the top left; none behind the eye.
    std::optional<Vec2> Project(Vec3 point) const;
};

/// A view that the model, less its surroundings, just fills. The camera faces `yaw` (0 looks
/// along +z, at an exhibit's front) and looks down by `pitch`.
View Framing(const Model& model, int width, int height, float yaw = -25, float pitch = 22);

/// Ray-traces pictures of one model under sun and sky. Contact shadow comes from the vertex
/// colours, so give it a baked model or a table copy.
class Studio {
public:
    explicit Studio(const Model& model);
    ~Studio();

    Picture Render(const View& view) const;

private:
    std::unique_ptr<RayScene> scene;
};

}  // namespace Modeller
