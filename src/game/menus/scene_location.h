#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/level/location_target.h"

namespace Engine {
class Camera;
}

namespace Game {

/// One location of a level's scene menu: its category, its title, its picture and where a jump
/// puts the player. It lies below the level's `SceneMenuConfig`.
class SceneLocation final : public Engine::Component {
public:
    std::string locationCategory;  ///< A category key of the configuration.
    std::string locationName;      ///< The string-table key of its title.
    Engine::SpritePtr locationImage;
    Engine::Ref<Game::LocationTarget> locationTarget;
    /// Frames the picture, on an object below this one that is switched off when it wakes.
    Engine::Ref<Engine::Camera> locationCamera;

    const std::string& LocationCategory() const { return locationCategory; }
    const std::string& LocationName() const { return locationName; }
    const Engine::SpritePtr& LocationImage() const { return locationImage; }
    void SetLocationImage(Engine::SpritePtr value) { locationImage = std::move(value); }
    /// When unset, the first on this object or below it, switched off or not; or null.
    Game::LocationTarget* LocationTarget();
    Engine::Camera* LocationCamera();

private:
    void Awake() override;
};

}  // namespace Game
