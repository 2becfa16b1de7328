/*
 * Builds a way back with the workshop's label on a new child of the root that takes the node's
 * world pose, so moving the node in the hall model moves the exit.
 */
#include "scenes/gallery/workshop_door.h"

#include "engine/system/log.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/exhibits/way_back.h"
#include "scenes/workshop/workshop_room_scene.h"

namespace Scenes {

void AddWorkshopDoor(Engine::Object& root, Engine::Object& hall) {
    const Engine::Object* place = FindBelow(hall, "workshop_door");
    if (!place) {
        Engine::Log::Warning("GalleryRoom: the hall has no place 'workshop_door'");
        return;
    }
    Engine::Object& door = root.AddChild("Workshop Door");
    door.SetWorldPose(place->WorldPose());
    BuildWayBack(door, WorkshopRoomLabel, "Exit.Workshop");
}

}  // namespace Scenes
