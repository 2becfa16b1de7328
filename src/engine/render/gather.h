#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/scene/layer.h"

/// What the world has to show. Each step adds to a list that has been begun.
namespace Engine {

void GatherDrawables(DrawList& list, LayerMask layers);
void GatherGizmos(DrawList& list);
/// The software cursor, if the screen has one.
void GatherCursor(DrawList& list);

Environment CurrentEnvironment();

}  // namespace Engine
