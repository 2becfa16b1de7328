/*
 * Fills a draw list from the scene: drawables, gizmos and the mouse cursor each add themselves
 * through the list's own methods. The lighting is looked up separately and returned by value.
 */
#include "engine/render/gather.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/drawable.h"
#include "engine/render/gizmos.h"
#include "engine/scene/find.h"

namespace Engine {

void GatherDrawables(DrawList& list, LayerMask layers) {
    ForEach<Drawable>([&](Drawable& drawable) {
        if (!layers.Contains(drawable.GetObject().GetLayer()) && drawable.ObeysCullingMask())
            return;
        // Caught for each drawable, so one that fails does not keep the rest from being drawn.
        // What it added before failing stays in the list.
        try {
            drawable.Draw(list);
        } catch (...) {
            drawable.LogFailure("Draw");
        }
    });
}

void GatherGizmos(DrawList& list) {
    ForEach<GizmoSource>([&](GizmoSource& source) {
        Gizmos pen{list};
        source.OnDrawGizmos(pen);
    });
}

void GatherCursor(DrawList& list) {
    const Screen& screen = Use<Screen>();
    if (!screen.cursor) return;
    const Vec2 size{screen.cursor->Size()};
    // The hot spot's pixel covers the mouse's, whose row is counted from the bottom.
    const Vec2 corner = glm::round(Use<Input>().MousePosition()) -
                        Vec2{screen.cursorHotSpot.x, size.y - 1 - screen.cursorHotSpot.y};
    const auto vertex = [&](Vec2 uv) {
        return FlatVertex{.position = {corner + uv * size, 0}, .uv = uv, .paint = Paint::Sprite};
    };
    const FlatVertex vertices[]{vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0})};
    const std::uint32_t indices[]{0, 1, 2, 0, 2, 3};
    const FlatBatch batch{vertices, indices, screen.cursor.get()};
    // The highest possible order draws the cursor after the other overlays.
    list.AddOverlay({&batch, 1}, Mat4{1}, std::numeric_limits<int>::max());
}

Environment CurrentEnvironment() {
    const Lighting* first = nullptr;
    ForEach<Lighting>([&](const Lighting& lighting) {
        // Only the first `Lighting` visited counts; without one, the defaults apply.
        if (!first) first = &lighting;
    });
    return first ? first->environment : Environment{};
}

}  // namespace Engine
