/*
 * Registers one catalogue scene for a machine plan and builds it in two stages. The loader reads
 * the machine's model, and the room's plan and model to learn where the stand is, then returns a
 * recipe that makes the objects from those results. Within the recipe the model is placed before
 * its moving nodes are looked up, and the panel is made before the button that goes on its canvas.
 * The button reaches the game by a search at the moment of the click, so this scene keeps no
 * reference to it.
 */
#include "scenes/workshop/running_machine_scene.h"

#include "engine/interaction/pointable_canvas.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/assembly/game_environment.h"
#include "game/assembly/model_scene.h"
#include "game/level/moving_part.h"
#include "game/player/enable_controller_ray_interactors.h"
#include "scenes/exhibits/exhibit_plan.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/menus/menu_looks.h"
#include "scenes/workshop/model_nodes.h"
#include "scenes/workshop/test_stand.h"
#include "scenes/workshop/workshop_room_scene.h"

namespace Scenes {
namespace {

using namespace Engine;

// In the panel's canvas, in millimetres.
constexpr Vec2 ButtonSize{300, 90};
constexpr float Margin = 40, ButtonTextSize = 44;
/// Where a visitor stands to work the button: in front of the panel, as far as the stand's place.
constexpr Vec3 ReachingArea{2.4f, 2.4f, 2.8f};

// What the loader hands to the recipe. `stand` stays at the origin when the room's model has no
// stand node.
struct RunningFiles {
    std::shared_ptr<const Model> machine;
    Vec3 stand{0};
};

// Finds each planned node by name below the placed machine and copies the plan's motion onto it. A
// node that the model lacks is passed over without a message, and the other parts still get
// theirs.
void AddRunningParts(Object& machine, const MachinePlan& plan) {
    for (const RunningPart& running : plan.running) {
        Object* node = FindBelow(machine, running.node);
        if (!node) continue;
        auto& part = node->AddComponent<Game::MovingPart>();
        part.motion = running.motion;
        part.axis = running.axis;
        part.amount = running.amount;
        part.period = running.period;
    }
}

// With no game environment to be found, a click does nothing.
void CloseTheRun() {
    if (auto* environment = Find<Game::GameEnvironment>()) environment->CloseModelScene();
}

/// The button that ends the run, at the foot of the panel, worked by a ray or a finger.
void AddCloseButton(Object& panel, Object& canvas) {
    Object& surface = canvas.AddChild("Surface");
    // The surface is a child of the canvas and so shares its scale: the panel's 820 by 460 units
    // come out as 0.82 by 0.46 m.
    surface.SetLocalScale({RectOf(canvas).SizeDelta(), 1});
    MakeCanvasPointable(canvas, surface);

    Object& object = canvas.AddChild("Close");
    RectOf(object).Place(Anchor::Bottom, {0, Margin}, ButtonSize);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    // Half of the height, 45 of 90, makes each end of the button a half circle.
    image.SetCornerSize(ButtonSize.y / 2);
    image.SetColor(MenuLooks::Accent);
    Label& label =
        MenuLooks::AddText(object, "Text", "Workshop.Close", ButtonTextSize, Colors::White);
    RectOf(label).Stretch();
    label.SetBold(true);
    label.SetAlignment(Anchor::Center);
    auto& button = object.AddComponent<Button>();
    button.onEnter.Subscribe(&image, [&image] { image.SetColor(MenuLooks::AccentHovered); });
    button.onExit.Subscribe(&image, [&image] { image.SetColor(MenuLooks::Accent); });
    button.onClick.Subscribe(&button, [] { CloseTheRun(); });

    Object& area = panel.AddChild("Reaching Area");
    auto& volume = area.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // Moves the box up by half its height and out by half its depth, so that it starts at the
    // floor and at the panel: y runs from 0 to 2.4, z from -2.8 to 0, on the side that the canvas
    // faces.
    volume.center = {0, ReachingArea.y / 2, -ReachingArea.z / 2};
    volume.size = ReachingArea;
    area.AddComponent<Game::EnableControllerRayInteractors>();
}

void BuildRunningMachine(Object& root, const MachinePlan& plan, const RunningFiles& files) {
    Object& run = root.AddChild("Running " + plan.id);
    run.AddComponent<Game::ModelScene>();
    Object& machine = run.AddChild("Machine");
    machine.SetLocalPose({files.stand, RunningMachineRotation()});
    machine.SetLocalScale(plan.runningScale);
    files.machine->Place(machine);
    // Must follow `Place`, which puts the model's nodes below `machine`; before it there is
    // nothing to find.
    AddRunningParts(machine, plan);

    Object& canvas = AddTestStandPanel(run, files.stand, plan.TitleKey(), plan.AboutKey());
    // The canvas's parent is the panel, whose units are metres. Below the canvas, the reaching
    // area's 2.4 would shrink to 2.4 mm.
    AddCloseButton(*canvas.Parent(), canvas);
}

}  // namespace

// The plan is copied into the loader and again into the recipe, since both run after this call has
// returned.
void AddRunningMachineScene(Catalogue& catalogue, const MachinePlan& plan) {
    catalogue.AddScene(plan.RunningSceneLabel(), [plan](AssetStore& store) -> Recipe {
        RunningFiles files{.machine = store.Get<Model>(plan.model)};
        const auto roomPlan = store.Get<ExhibitPlan>(WorkshopRoomPlanAddress);
        const auto room = store.Get<Model>(roomPlan->model);
        if (const auto stand = FindNode(*room, TestStandNode)) {
            files.stand = room->nodes[*stand].position;
        } else {
            // The scene is still built without the node, with the machine and its panel placed
            // from the origin.
            Log::Warning("Workshop: the room has no node '{}'", TestStandNode);
        }
        return [plan, files](Object& root) { BuildRunningMachine(root, plan, files); };
    });
}

}  // namespace Scenes
