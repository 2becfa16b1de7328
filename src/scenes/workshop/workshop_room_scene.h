#pragma once

#include <string>

#include "engine/assets/catalogue.h"

namespace Scenes {

/// The label of the workshop, where a visitor puts machines together.
inline constexpr const char* WorkshopRoomLabel = "workshop_room";
inline constexpr const char* WorkshopRoomPlanAddress = "rooms/workshop_room/plan.json";

/// Puts the workshop into the catalogue, with the scene of each of its machines at work: the hall
/// that the cooker made of rooms/workshop_room, a bay with a machine to put together at each of
/// its nodes `bay_ID`, the test stand where a finished one runs, the room's locations, the robot's
/// spot and the way back to `gallerySceneName`.
void AddWorkshopRoom(Engine::Catalogue& catalogue, const std::string& gallerySceneName);

}  // namespace Scenes
