/*
 * Sets up four stations, each with a help panel on the board and something to try on the bench. A
 * panel takes its node's full pose, while the things on the bench take only the position, raised
 * so that they stand on it or above it. Where a node is missing, the part is still built, only not
 * moved there. Buttons and readouts are tied by reference to components on other objects, so
 * panels and bench objects must live equally long.
 */
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grabbable.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/devel/grabbable_cube.h"
#include "game/devel/hand_interaction_test.h"
#include "game/devel/lab_cube.h"
#include "game/devel/lab_cube_spawner.h"
#include "game/devel/pointer_test.h"
#include "scenes/lab/lab_panel.h"
#include "scenes/lab/lab_stations.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr Vec2 PanelSize{800, 500};
constexpr float TextHeight = 150;
constexpr float GrabCubeSize = 0.1f;
constexpr float LabCubeSize = 0.07f;
/// Spawned cubes line up on the bench, this many to a row, rows stacked upward.
constexpr int CubesInARow = 6;
// Measured from centre to centre: cubes of 0.07 leave gaps of 0.03 in a row.
constexpr float CubeSpacing = 0.1f;

constexpr Color CubeOrange = Color::FromHex(0xE8833A);
constexpr Color CubeTeal = Color::FromHex(0x2BA59A);
constexpr Color ZoneMarking = Color::FromHex(0xE9AC1F);

/// A panel on the board above a station, with its title and a line of help.
Object& StationPanel(Object& root, Object& hall, const std::string& station,
                     const std::string& title, const std::string& help) {
    Object& panel = root.AddChild(title + " Panel");
    if (const Object* place = LabPlace(hall, station + "_panel")) {
        panel.SetWorldPose(place->WorldPose());
    }
    Object& canvas = LabPanel::Build(panel, title, PanelSize);
    LabPanel::AddText(canvas, "Help", help, LabPanel::BelowTitle,
                      {PanelSize.x - 2 * LabPanel::Margin, TextHeight});
    return canvas;
}

// Works out at 36 + 89.6 + 150 + 20 = 295.6; with its height of 84 a button here ends at 379.6 of
// the panel's 500.
constexpr float ButtonTop = LabPanel::BelowTitle + TextHeight + 20;

/// A cube that a controller's grip or a pinching hand can carry, reporting to its grabbable.
void MakeGrabbable(Object& cube, float size, Color color) {
    auto& grabbable = cube.AddComponent<Grabbable>();
    Object& body = cube.AddChild("Body");
    // The scale sits on the child, so mesh and collider shrink together while the carried object
    // keeps its own scale.
    body.SetLocalScale(size);
    AddMesh(body, Primitives::Box(), Material::Lit(color, 0.5f));
    body.AddComponent<BoxCollider>();
    body.AddComponent<GrabInteractable>().pointableElement = grabbable;
    body.AddComponent<HandGrabInteractable>().pointableElement = grabbable;
}

void AddGrabStation(Object& root, Object& hall) {
    Object& canvas = StationPanel(root, hall, "grab_station", "Grabbable cube",
                                  "Take the cube with a grip or a pinch; each pointer event is "
                                  "logged. Force drop takes it out of every hand.");
    Object& cube = root.AddChild("Grabbable Cube");
    if (const Object* place = LabPlace(hall, "grab_station")) {
        // Half the cube's size up, so that its underside, not its middle, is level with the node.
        cube.SetPosition(place->Position() + Vec3{0, GrabCubeSize / 2, 0});
    }
    MakeGrabbable(cube, GrabCubeSize, CubeOrange);
    auto& tester = cube.AddComponent<Game::GrabbableCube>();
    tester.grabbable = cube.GetComponent<Grabbable>();
    LabPanel::AddButton(canvas, "Force Drop", "Force drop", ButtonTop)
        .onClick.Subscribe(&tester, &Game::GrabbableCube::ForceDrop);
}

void AddSpawnStation(Object& root, Object& hall) {
    Object& canvas = StationPanel(root, hall, "spawn_station", "Lab cubes",
                                  "Each press makes a numbered cube on the bench.");
    // Starts 16 below the button's lower edge: 395.6 against 379.6.
    Label& last = LabPanel::AddText(canvas, "Last Cube", "No cube yet", ButtonTop + 100,
                                    {PanelSize.x - 2 * LabPanel::Margin, 60});
    Object& object = root.AddChild("Lab Cube Spawner");
    const Object* place = LabPlace(hall, "spawn_station");
    // Centres the row on the node: six cubes 0.1 apart span 0.5 between the outer centres, so the
    // first stands at -0.25 and the sixth at +0.25. Without the node the row is centred on the
    // origin instead.
    const Vec3 first = (place ? place->Position() : Vec3{0}) +
                       Vec3{-CubeSpacing * (CubesInARow - 1) / 2.0f, LabCubeSize / 2, 0};
    object.SetPosition(first);
    auto& spawner = object.AddComponent<Game::LabCubeSpawner>();
    spawner.labCubePrefab = {"LabCube", [](Object& cube) {
                                 MakeGrabbable(cube, LabCubeSize, CubeTeal);
                                 cube.AddComponent<Game::LabCube>();
                             }};
    // `first` is captured by value because the handler runs after this function has returned; the
    // spawner and the label belong to scene objects and are captured by reference.
    LabPanel::AddButton(canvas, "Spawn Lab Cube", "Spawn a cube", ButtonTop)
        .onClick.Subscribe(&spawner, [&spawner, &last, first] {
            // Read before the spawn, so that a counter raised by the spawn cannot shift the cube
            // by one slot.
            const int number = spawner.spawnedCubesCounter;
            Game::LabCube* cube = spawner.SpawnLabCube();
            if (!cube) return;
            // Number 8 gives row 1 and place 2, so the cube stands 0.2 across and 0.07 up, in the
            // second layer. The slot comes from the count alone: a cube carried away leaves its
            // slot empty.
            const int row = number / CubesInARow, place = number % CubesInARow;
            const float across = static_cast<float>(place) * CubeSpacing;
            const float up = static_cast<float>(row) * LabCubeSize;
            cube->GetObject().SetPosition(first + Vec3{across, up, 0});
            last.SetText("Last: " + cube->GetObject().Name());
        });
}

void AddPokeStation(Object& root, Object& hall) {
    Object& canvas = StationPanel(root, hall, "poke_station", "Poke test",
                                  "Press the pad below with a fingertip.");
    Label& readout = LabPanel::AddText(canvas, "Readout", "", ButtonTop - 30,
                                       {PanelSize.x - 2 * LabPanel::Margin, 200}, 28);
    Object& pad = root.AddChild("Poke Pad");
    if (const Object* place = LabPlace(hall, "poke_station")) {
        // Tilted back, so that a finger meets it from above and in front.
        pad.SetWorldPose({place->Position() + Vec3{0, 0.12f, 0}, Euler(40, 0, 0)});
    }
    Object& padCanvas = LabPanel::Build(pad, "Poke me", {400, 200});
    padCanvas.AddChild("Pointer Test").AddComponent<Game::PointerTest>().label = readout;
}

void AddHandStation(Object& root, Object& hall) {
    StationPanel(root, hall, "hand_station", "Hand ray zone",
                 "Hold a bare hand over the yellow mat: its hand ray goes off until the hand "
                 "leaves the zone.");
    Object& zone = root.AddChild("Hand Interaction Zone");
    constexpr Vec3 ZoneSize{0.5f, 0.4f, 0.4f};
    if (const Object* place = LabPlace(hall, "hand_station")) {
        // Raised by half its height, 0.2, so that the zone's floor lies at the node.
        zone.SetPosition(place->Position() + Vec3{0, ZoneSize.y / 2, 0});
    }
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.size = ZoneSize;
    trigger.isTrigger = true;
    zone.AddComponent<Game::HandInteractionTest>();
    Object& mat = zone.AddChild("Mat");
    // The mat is 0.006 thick, so a centre 0.003 above the zone's floor puts its underside on that
    // floor. Its scale repeats the zone's width and depth, so it marks the exact area of the
    // trigger.
    mat.SetLocalPosition({0, -ZoneSize.y / 2 + 0.003f, 0});
    mat.SetLocalScale({ZoneSize.x, 0.006f, ZoneSize.z});
    AddMesh(mat, Primitives::Box(), Material::Lit(ZoneMarking, 0.8f));
}

}  // namespace

void AddBenchStations(Object& root, Object& hall) {
    AddGrabStation(root, hall);
    AddSpawnStation(root, hall);
    AddPokeStation(root, hall);
    AddHandStation(root, hall);
}

}  // namespace Scenes
