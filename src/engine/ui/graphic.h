#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/flat_batch.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// A piece of a graphic, in its object's space.
struct Quad {
    Rect box;
    Rect uv;
    float slant = 0;  ///< How far right of the bottom edge the top edge lies.
    /// Replaces the graphic's colour; the graphic's alpha still applies.
    std::optional<Color> color;
};

/// The quads of one graphic, all painted from one texture or none.
struct GraphicMesh {
    Paint paint = Paint::Solid;
    const Texture* texture = nullptr;
    std::vector<Quad> quads;
};

/// Something that a canvas draws in its object's rectangle: parents first, then siblings in order.
class Graphic : public Component {
public:
    /// Whether pointers stop at it. They do even where it is clear.
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Kept from one call to the next, until the rectangle or the content changes.
    const GraphicMesh& MeshFor(const Rect& rect);

protected:
    /// `mesh` comes empty.
    virtual void Build(const Rect& rect, GraphicMesh& mesh) = 0;

    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }
    void Invalidate() { builtFor.reset(); }

private:
    void Awake() override { RectOf(*this); }

    Color color = Colors::White;
    GraphicMesh built;
    std::optional<Rect> builtFor;
};

}  // namespace Engine
