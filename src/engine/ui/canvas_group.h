#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades every graphic on its object and below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;  ///< False lets pointers through all of them.
};

/// Cuts every graphic on its object and below it to the object's rectangle, for pointers too.
class RectClip final : public Component {};

}  // namespace Engine
