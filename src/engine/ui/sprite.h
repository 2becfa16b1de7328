#pragma once

#include <functional>
#include <memory>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

/// What an `Image` shows: a picture, or a white shape that stays sharp at any size. Shapes and
/// small pictures go into shared atlases when first drawn, so they cost no draw call of their own.
class Sprite final : public Asset {
public:
    /// The distance from a point to the shape's edge, negative inside, in the square from (0, 0)
    /// at the bottom left to (1, 1).
    using Shape = std::function<float(Vec2)>;

    /// From a PNG or JPEG file.
    static std::shared_ptr<Sprite> Decode(const std::filesystem::path& file);
    /// Shapes of one name must be the same shape.
    static std::shared_ptr<Sprite> FromShape(std::string name, Shape shape);

    /// A filled circle. Sliced (`Image::SetCornerSize`) it is a rounded rectangle.
    static std::shared_ptr<Sprite> Disc();
    /// The top left quarter of a disc, filling the sprite.
    static std::shared_ptr<Sprite> QuarterDisc();

    /// Width over height.
    float Aspect() const;

private:
    friend class CanvasAtlases;

    std::string atlasKey;  ///< Lets a sprite that is loaded again find its old place.
    std::unique_ptr<Texture> picture;
    Shape shape;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
