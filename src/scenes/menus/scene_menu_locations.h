#pragma once

#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/ref.h"
#include "engine/ui/sprite.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Engine {
class Object;
}

namespace Game {
class LocationTarget;
}

namespace Scenes {

/// The pictures of the plan's locations, in its order, read on the scene's worker. A missing one
/// is null, with a warning, and its location is listed without a picture.
std::vector<Engine::SpritePtr> ReadLocationPictures(Engine::AssetStore& store,
                                                    const ExhibitPlan& plan);

/// Lists the level's locations in its scene menu. `locations` holds a child for each of the
/// plan's locations, in its order, each with its `LocationTarget`; they stay as they are, and each
/// gains its menu entry and a camera, switched off, at the view that its picture shows.
void AddSceneMenuLocations(Engine::Object& locations, const ExhibitPlan& plan,
                           const std::vector<Engine::SpritePtr>& pictures);

/// A level's locations under its "Locations": a `LocationTarget` at each of the plan's spots, the
/// first its start, each listed in the scene menu. Gives the targets in the plan's order.
std::vector<Engine::Ref<Game::LocationTarget>> AddLocations(
    Engine::Object& root, const ExhibitPlan& plan, const std::vector<Engine::SpritePtr>& pictures);

}  // namespace Scenes
