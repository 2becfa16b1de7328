#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/model.h"
#include "engine/scene/ref.h"
#include "engine/ui/sprite.h"
#include "scenes/exhibits/exhibit_plan.h"
#include "scenes/robot/robot_files.h"

namespace Game {
class LocationTarget;
}

namespace Scenes {

/// What every level that a visitor walks in is made of: its plan, its model, what stops rays and
/// feet, the floor to walk on, the robot and the pictures of its locations. Read on a worker
/// before the level is built.
struct LevelFiles {
    std::shared_ptr<const ExhibitPlan> plan;
    std::shared_ptr<const Engine::Model> model;
    std::shared_ptr<const Engine::CollisionMesh> collision;
    std::shared_ptr<const Engine::NavMesh> navigation;
    RobotFiles robot;
    std::vector<Engine::SpritePtr> locationPictures;  ///< In the order of the plan's locations.

    /// Everything that the plan at `planAddress` names.
    static LevelFiles Read(Engine::AssetStore& store, const std::string& planAddress);
};

/// The level's model in an object called `name`, and beside it its collision, on the layer that
/// stops visitors, with the navigation mesh of its floor. Gives the model's object.
Engine::Object& AddLevelModel(Engine::Object& root, const LevelFiles& files,
                              const std::string& name);

/// The level's locations with the start first, the detector of the visitor's jumps and the
/// robot's spawn point. Gives the locations in the plan's order.
std::vector<Engine::Ref<Game::LocationTarget>> AddLevelWays(Engine::Object& root,
                                                            const LevelFiles& files);

/// The marked way back to the scene `sceneName`, where the plan puts the level's exit.
void AddWayBack(Engine::Object& root, const ExhibitPlan& plan, const std::string& sceneName);

}  // namespace Scenes
