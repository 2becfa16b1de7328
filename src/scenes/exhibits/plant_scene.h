#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/model.h"
#include "engine/ui/sprite.h"
#include "scenes/exhibits/exhibit_plan.h"
#include "scenes/robot/robot_files.h"

namespace Scenes {

/// What a plant's full-size scene is made of, read on a worker before it is built.
struct PlantFiles {
    std::shared_ptr<const ExhibitPlan> plan;
    std::shared_ptr<const Engine::Model> model;
    std::shared_ptr<const Engine::CollisionMesh> collision;
    std::shared_ptr<const Engine::NavMesh> navigation;
    RobotFiles robot;
    std::vector<Engine::SpritePtr> locationPictures;  ///< In the order of the plan's locations.
    std::shared_ptr<Engine::AudioClip> remark;  ///< In the edition's locale, for a level script.
};

/// A plant at full size: its model with the parts that move, what stops rays and feet, the floor
/// to walk and teleport on, its light, its locations with the start first, its flags, and the
/// marked way back to the scene `gallerySceneName`, and the level script that the plan names.
void BuildPlantScene(Engine::Object& root, const PlantFiles& files,
                     const std::string& gallerySceneName);

}  // namespace Scenes
