#pragma once

#include "engine/ui/image.h"

namespace Viewer {

/// The round icon of a flag, on an image: one picture for a plain flag, one for a flag that leads
/// to a scene, and one for either while it is active.
class FlagCircleGraphics final : public Engine::Component {
public:
    Engine::SpritePtr defaultSprite;
    Engine::SpritePtr sceneSprite;
    Engine::SpritePtr selectedSprite;

    /// The picture of the flag's kind, shown at once unless the icon is selected, and then once it
    /// is not.
    void SetDefaultSprite() { SetCurrent(defaultSprite); }
    void SetSceneSprite() { SetCurrent(sceneSprite); }

    bool Selected() const { return selected; }
    void SetSelected(bool value);

private:
    void SetCurrent(const Engine::SpritePtr& sprite);
    void Show(const Engine::SpritePtr& sprite) const;

    Engine::SpritePtr currentSprite;
    bool selected = false;
};

}  // namespace Viewer
