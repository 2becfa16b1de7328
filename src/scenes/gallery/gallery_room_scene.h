#pragma once

#include "engine/assets/catalogue.h"
#include "scenes/gallery/gallery_plan.h"
#include "scenes/main/main_scene.h"

namespace Scenes {

/// The label of the room where every visit starts.
inline constexpr const char* GalleryRoomLabel = "gallery_room";

/// Puts the gallery room into the catalogue: the hall that the cooker made of rooms/gallery_room,
/// with a table at each of its nodes `table_ID`, the about poster at its node `about_poster`, and
/// its locations, the first of which is the start.
void AddGalleryRoom(Engine::Catalogue& catalogue, const GalleryPlan& gallery,
                    const Edition& edition);

}  // namespace Scenes
