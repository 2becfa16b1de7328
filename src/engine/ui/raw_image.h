#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A whole texture, such as a video's, tinted by the colour. It costs a draw call of its own.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<const Texture> value) { Change(texture, std::move(value)); }

private:
    void Build(const Rect& rect, GraphicMesh& mesh) override {
        mesh.paint = texture ? Paint::Sprite : Paint::Solid;
        mesh.texture = texture.get();
        mesh.quads.push_back({rect, {Vec2{0}, Vec2{1}}});
    }

    std::shared_ptr<const Texture> texture;
};

}  // namespace Engine
