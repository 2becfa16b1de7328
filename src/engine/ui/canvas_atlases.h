#pragma once

#include <list>
#include <map>

#include "engine/render/flat_batch.h"
#include "engine/scene/service.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace Engine {

/// What fills a quad: nothing but its colour, or a part of a texture.
struct Brush {
    Paint paint = Paint::Solid;
    const Texture* texture = nullptr;
    Rect uv{Vec2{0}, Vec2{1}};
};

/// The fonts, and the textures that all canvases share. The English and Czech letters are made
/// along with it, so that no later frame has to make them.
class CanvasAtlases final : public Service {
public:
    CanvasAtlases();

    /// Null, with an error in the log, if the font could not be read.
    Font* Regular() const { return regular.get(); }
    Font* Bold() const { return bold.get(); }

    /// Holds the glyphs and the shapes.
    const Texture& Fields() const { return fields.texture; }

    /// Holds while the sprite lives.
    Brush BrushOf(const SpritePtr& sprite);

    /// Before the drawing, lets go of the pictures whose sprites have all gone, and of each page
    /// that then holds none: the exhibits' icons fill a page of 16 MiB, which a room without them
    /// would otherwise keep.
    void Run(Phase phase) override;

private:
    struct Placed {
        Brush brush;
        /// The sprites of the picture; none for a shape, which is kept.
        std::vector<std::weak_ptr<const Sprite>> users;
    };

    Brush PlaceShape(const Sprite::Shape& shape);
    Brush PlacePicture(const Texture& picture);

    Atlas fields;
    std::list<Atlas> pictures;
    std::map<std::string, Placed> placed;
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
};

}  // namespace Engine
