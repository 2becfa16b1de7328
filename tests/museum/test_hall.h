#pragma once

#include "engine/assets/catalogue.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grabbable.h"
#include "engine/interaction/pointable_canvas.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/test_level.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/app_scene.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"
#include "game/menus/in_game_menu.h"

namespace Testing {

/// Counts what the laser tells the lamp, and the clicks of the menu's button.
struct Tally final : Engine::Component, Game::LaserPointerListener {
    void OnLaserPointerEnter(Game::LaserPointer& /*laser*/) override { ++enters; }
    void OnLaserPointerExit(Game::LaserPointer& /*laser*/) override { ++exits; }

    int enters = 0;
    int exits = 0;
    int clicks = 0;
};

/// A room that a test builds for the player: walkable floor 10 m across around the start, a lamp
/// for the laser ahead and to the left, a cube within reach on the right, and a menu with one
/// button that the Start button or a thumbs-up opens, and a thumbs-down closes.
inline void BuildTestHall(Engine::Object& root) {
    using namespace Engine;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    root.AddChild("Start").AddComponent<Game::LocationTarget>().levelStartLocation = true;
    root.AddChild("Detector").AddComponent<Game::PlayerTeleportDetector>();

    Object& floor = root.AddChild("Floor");
    floor.SetLayer(Layer::Named("Solid"));
    auto& ground = floor.AddComponent<BoxCollider>();
    ground.center = {0, -0.5f, 0};
    ground.size = {40, 1, 40};
    floor.AddComponent<NavMeshSurface>().mesh = TestLevel{}.Floor(Vec3{0}, 10).Bake();

    Object& lamp = root.AddChild("Lamp");
    lamp.SetLayer(Layer::Named("Laser"));
    lamp.SetPosition({-1.5f, 1.5f, 4});
    lamp.AddComponent<BoxCollider>().size = Vec3{0.4f};
    lamp.AddComponent<Game::LaserPointerInteractable>();
    auto& tally = lamp.AddComponent<Tally>();

    Object& cube = root.AddChild("Cube");
    cube.SetPosition({0.35f, 0.95f, 0.35f});
    cube.AddComponent<BoxCollider>().size = Vec3{0.08f};
    auto& grabbable = cube.AddComponent<Grabbable>();
    cube.AddComponent<GrabInteractable>().pointableElement = grabbable;
    cube.AddComponent<HandGrabInteractable>().pointableElement = grabbable;

    Object& menuObject = root.AddChild("Menu");
    auto& menu = menuObject.AddComponent<Game::InGameMenu>();
    menu.openHandPose = Game::PoseType::ThumbsUp;
    menu.closeHandPose = Game::PoseType::ThumbsDown;
    menu.content = menuObject.AddChild("Content");
    Object& canvas = menu.content->AddChild("Canvas");
    canvas.SetLocalScale(0.001f);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta({400, 200});
    Object& surface = canvas.AddChild("Surface");
    surface.SetLocalScale({400, 200, 1});
    MakeCanvasPointable(canvas, surface);
    Object& press = canvas.AddChild("Press Me");
    RectOf(press).Place(Anchor::Center, {0, 0}, {200, 100});
    press.AddComponent<Image>();
    press.AddComponent<Button>().onClick.Subscribe(&tally, [&tally] { ++tally.clicks; });
}

inline void AddTestHall() {
    Engine::Use<Engine::Catalogue>().AddLightScene("test_hall", BuildTestHall);
}

}  // namespace Testing
