/*
 * Keeps the kind's sprite apart from the selected state, so that a kind set while the icon is
 * selected appears only once the selection ends.
 */
#include "viewer/flags/flag_circle_graphics.h"

namespace Viewer {

void FlagCircleGraphics::SetSelected(bool value) {
    selected = value;
    Show(selected ? selectedSprite : currentSprite);
}

void FlagCircleGraphics::SetCurrent(const Engine::SpritePtr& sprite) {
    currentSprite = sprite;
    if (!selected) Show(currentSprite);
}

void FlagCircleGraphics::Show(const Engine::SpritePtr& sprite) const {
    if (auto* image = GetObject().GetComponent<Engine::Image>()) image->SetSprite(sprite);
}

}  // namespace Viewer
