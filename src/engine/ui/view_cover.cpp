/*
 * Multiplies the colour's alpha by that of the canvas groups from its own object up to the root,
 * each clamped to 0 to 1, and adds no cover when nothing is left of it.
 */
#include "engine/ui/view_cover.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

Color ViewCover::Shown() const {
    float alpha = color.a;
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>()) alpha *= Clamp01(group->alpha);
    }
    return color.WithAlpha(alpha);
}

void ViewCover::Draw(DrawList& list) {
    const Color shown = Shown();
    if (shown.a > 0) list.AddCover(shown);
}

}  // namespace Engine
