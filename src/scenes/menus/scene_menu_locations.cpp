/*
 * Turns an exhibit plan into location objects and their menu entries. AddLocations makes a spot
 * for each location, then AddSceneMenuLocations gives the spots their entries and cameras, with
 * pictures that ReadLocationPictures has read beforehand. Plan, spots and pictures are matched by
 * index alone, so all three must keep the same order.
 */
#include "scenes/menus/scene_menu_locations.h"

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/system/log.h"
#include "game/level/location_target.h"
#include "game/menus/scene_location.h"
#include "game/menus/scene_menu_config.h"

namespace Scenes {

using namespace Engine;

namespace {

/// That of the pictures' camera when they are cooked.
constexpr float PictureFieldOfView = 60;

}  // namespace

std::vector<SpritePtr> ReadLocationPictures(AssetStore& store, const ExhibitPlan& plan) {
    std::vector<SpritePtr> pictures;
    for (const LocationPlan& location : plan.locations) {
        try {
            pictures.push_back(store.Get<Sprite>(location.picture));
        } catch (const std::exception& error) {
            Log::Warning("SceneMenu: no picture for '{}': {}", location.id, error.what());
            // Holds the place: without it, each later picture would move up to the wrong location.
            pictures.push_back(nullptr);
        }
    }
    return pictures;
}

void AddSceneMenuLocations(Object& locations, const ExhibitPlan& plan,
                           const std::vector<SpritePtr>& pictures) {
    locations.AddComponent<Game::SceneMenuConfig>().locationCategories = plan.categoryKeys;
    // The loop adds children to the spots, not to `locations`, so this list does not change under
    // it.
    const auto& spots = locations.Children();
    // Stops at the shorter list: with 5 locations and 4 spots, 4 entries are made.
    for (std::size_t i = 0; i < plan.locations.size() && i < spots.size(); ++i) {
        const LocationPlan& plannedLocation = plan.locations[i];
        Object& spot = *spots[i];
        auto& location = spot.AddComponent<Game::SceneLocation>();
        location.locationCategory = plannedLocation.categoryKey;
        location.locationName = plannedLocation.nameKey;
        location.locationImage = i < pictures.size() ? pictures[i] : nullptr;

        Object& view = spot.AddChild("Camera");
        // Switched off before the camera is added, so that adding it does not bring it into use.
        view.SetActive(false);
        const ViewPlan& planned = plannedLocation.view;
        // A world pose, so the spot's own place and turn have no part in it. Eye and target must
        // differ, or there is no direction to look in.
        view.SetWorldPose({planned.eye, LookRotation(planned.target - planned.eye)});
        auto& camera = view.AddComponent<Camera>();
        camera.fieldOfView = PictureFieldOfView;
        location.locationCamera = camera;
    }
}

std::vector<Ref<Game::LocationTarget>> AddLocations(Object& root, const ExhibitPlan& plan,
                                                    const std::vector<SpritePtr>& pictures) {
    Object& locations = root.AddChild("Locations");
    std::vector<Ref<Game::LocationTarget>> targets;
    for (std::size_t i = 0; i < plan.locations.size(); ++i) {
        const LocationPlan& location = plan.locations[i];
        Object& spot = locations.AddChild(location.id);
        spot.SetLocalPose({location.spot.position, Yaw(location.spot.yaw)});
        auto& target = spot.AddComponent<Game::LocationTarget>();
        target.levelStartLocation = i == 0;
        targets.emplace_back(target);
    }
    // Needs all the spots in place, as it pairs them with the plan by index.
    AddSceneMenuLocations(locations, plan, pictures);
    return targets;
}

}  // namespace Scenes
