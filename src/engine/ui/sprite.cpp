/*
 * Makes sprites either from a picture file or from a distance function, and the two kinds differ
 * in which of `picture` and `shape` is set.
 */
#include "engine/ui/sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Decode(const std::filesystem::path& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->atlasKey = file.string();
    sprite->picture = std::make_unique<Texture>(ReadPicture(file));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromShape(std::string name, Shape shape) {
    auto sprite = std::make_shared<Sprite>();
    sprite->atlasKey = name;
    sprite->name = std::move(name);
    sprite->shape = std::move(shape);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Disc() {
    return FromShape("disc", [](Vec2 point) { return glm::distance(point, Vec2{0.5f}) - 0.5f; });
}

std::shared_ptr<Sprite> Sprite::QuarterDisc() {
    // The circle has radius 1 around the bottom right corner: (0, 0) and (1, 1) lie on its edge,
    // and (0, 1) is about 0.41 outside.
    return FromShape("quarter disc", [](Vec2 point) { return glm::distance(point, {1, 0}) - 1; });
}

float Sprite::Aspect() const {
    const Vec2 size = picture ? Vec2{picture->Size()} : Vec2{1};
    return size.x / size.y;
}

}  // namespace Engine
