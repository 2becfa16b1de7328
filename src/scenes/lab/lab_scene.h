#pragma once

#include <string>

#include "engine/assets/catalogue.h"
#include "scenes/main/main_scene.h"

namespace Scenes {

inline constexpr const char* LabSceneLabel = "Lab";
inline constexpr const char* LabRoomPlanAddress = "rooms/lab_room/plan.json";

/// Puts "Lab" into the catalogue: the developers' room that the cooker made of rooms/lab_room,
/// with a station for each of the trial components, the robot, and a way back to the gallery
/// `gallerySceneName`. A missing or damaged file fails the load.
void AddLabRoom(Engine::Catalogue& catalogue, const std::string& gallerySceneName,
                const Edition& edition);

}  // namespace Scenes
