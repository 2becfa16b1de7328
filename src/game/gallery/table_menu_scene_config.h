#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Game {

/// One button of a table menu: the model scene that it opens and its icon.
struct TableMenuSceneConfig {
    std::string SceneName;
    Engine::SpritePtr IconSprite;
};

}  // namespace Game
