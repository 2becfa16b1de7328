/*
 * Turns a sprite into a brush: a texture and the part of it to paint from. Large pictures keep
 * their own texture, small ones are copied once per atlas key into shared pages, and shapes become
 * distance fields in the atlas that the fonts also use. Each placed picture remembers its sprites
 * weakly, and the layout phase uses that to drop entries and pages that have no sprite left.
 */
#include "engine/ui/canvas_atlases.h"

#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/ui/text/distance_field.h"

namespace Engine {
namespace {

constexpr PixelSize FieldAtlasSize{2048, 1024};
constexpr PixelSize PictureAtlasSize{2048};
constexpr int LargestSharedPicture = 256;
/// Wide enough that neighbours stay apart in the smaller mipmaps.
constexpr int PictureGap = 16;
constexpr int ShapePixels = 64;

constexpr std::u32string_view PreparedCharacters =
    U"abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýžABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"
    U"0123456789.,:;!?'()-–/%°";

/// A content folder without fonts of its own is shown in the installed ones.
std::filesystem::path FontFile(const char* cooked, const char* installed) {
    const auto own = World::Current().Settings().contentFolder / "fonts" / cooked;
    if (std::filesystem::exists(own)) return own;
    return std::filesystem::path{"/usr/share/fonts/opentype/inter"} / installed;
}

std::unique_ptr<Font> OpenFont(const char* cooked, const char* installed, Atlas& atlas) {
    try {
        auto font = std::make_unique<Font>(FontFile(cooked, installed), atlas);
        std::vector<Font::Shaped> shaped;
        // The result is thrown away; shaping is done here for the glyphs that it leaves in the
        // atlas.
        font->Shape(PreparedCharacters, 0, PreparedCharacters.size(), shaped);
        return font;
    } catch (const std::exception& error) {
        Log::Error("No text can be shown: {}", error.what());
        return nullptr;
    }
}

// Moves each edge inwards by a number of pixels. Half a pixel of a 2048 atlas is about 0.00024 in
// texture coordinates, and it keeps filtering at the edge from blending in what lies beside the
// picture.
Rect Inset(Rect uv, float pixels, PixelSize atlasSize) {
    const Vec2 margin = pixels / Vec2{atlasSize};
    return {uv.min + margin, uv.max - margin};
}

}  // namespace

// The fonts are given a reference to `fields`, so that member must stay declared before them:
// members are built in the order of their declaration and destroyed in reverse.
CanvasAtlases::CanvasAtlases()
    : fields(FieldAtlasSize, PixelFormat::Single, 0),
      regular(OpenFont("regular.otf", "Inter-Regular.otf", fields)),
      bold(OpenFont("bold.otf", "Inter-Bold.otf", fields)) {}

Brush CanvasAtlases::BrushOf(const SpritePtr& sprite) {
    const Texture* picture = sprite->picture.get();
    // Such a picture is never entered in `placed`, so its brush points straight at the sprite's
    // own texture.
    if (picture && std::max(picture->Size().x, picture->Size().y) > LargestSharedPicture) {
        return {Paint::Sprite, picture};
    }
    // Sprites with the same key share one entry, and only the first of them copies anything.
    const auto [entry, isNew] = placed.try_emplace(sprite->atlasKey);
    Placed& place = entry->second;
    if (isNew && picture) place.brush = PlacePicture(*picture);
    if (isNew && sprite->shape) place.brush = PlaceShape(sprite->shape);
    // Another sprite of the same file may outlive the first.
    const auto same = [&](const std::weak_ptr<const Sprite>& user) {
        // Neither owner coming before the other means that both share one control block. Unlike a
        // comparison of pointers, this also works for a user that has expired.
        return !user.owner_before(sprite) && !sprite.owner_before(user);
    };
    if (picture && std::ranges::none_of(place.users, same)) place.users.emplace_back(sprite);
    return place.brush;
}

void CanvasAtlases::Run(Phase phase) {
    if (phase != Phase::Layout) return;
    const auto unused = [](const auto& entry) {
        const std::vector<std::weak_ptr<const Sprite>>& users = entry.second.users;
        // A shape has no users and would satisfy all_of, so the empty list has to be ruled out
        // first.
        return !users.empty() && std::ranges::all_of(users, &std::weak_ptr<const Sprite>::expired);
    };
    if (std::ranges::none_of(placed, unused)) return;
    std::erase_if(placed, unused);
    // The entries must be erased first, since a page counts as used while any brush still points
    // at its texture. A page goes as a whole; the room of a single picture is not filled again.
    pictures.remove_if([this](const Atlas& page) {
        return std::ranges::none_of(placed, [&page](const auto& entry) {
            return entry.second.brush.texture == &page.texture;
        });
    });
}

Brush CanvasAtlases::PlaceShape(const Sprite::Shape& shape) {
    constexpr float Scale = ShapePixels;
    // The shape is defined over a unit square, so points are divided by 64 on the way in and
    // distances multiplied by 64 on the way out, which gives the field distances in pixels.
    const DistanceField field = DistanceField::FromShape(
        [&](Vec2 point) { return shape(point / Scale) * Scale; }, ShapePixels);
    const auto uv = fields.Add({field.width, field.height}, field.pixels);
    if (!uv) return {};
    return {Paint::Distance, &fields.texture, Inset(*uv, DistanceField::Spread, FieldAtlasSize)};
}

Brush CanvasAtlases::PlacePicture(const Texture& picture) {
    std::optional<Rect> uv;
    // Only the newest page is tried. The pages are in a list because brushes hold the addresses of
    // their textures, which must not move when a page is added or removed.
    if (!pictures.empty()) uv = pictures.back().Add(picture.Size(), picture.Pixels());
    if (!uv) {
        Atlas& page = pictures.emplace_back(PictureAtlasSize, PixelFormat::Rgba, PictureGap);
        page.texture.mipmaps = true;
        uv = page.Add(picture.Size(), picture.Pixels());
    }
    return {Paint::Sprite, &pictures.back().texture, Inset(*uv, 0.5f, PictureAtlasSize)};
}

}  // namespace Engine
