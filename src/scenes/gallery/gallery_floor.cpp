/*
 * Builds the gallery's ground from parts that share one level, y = 0: a box collider, a navigation
 * mesh of two triangles and the frame slab, with the stone inlay slightly higher. The start
 * location and the teleport detector are siblings of the floor.
 */
#include "scenes/gallery/gallery_floor.h"

#include "engine/navigation/nav_mesh_baker.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float Side = 16;      ///< Metres; room enough for the tables around the start.
constexpr float Border = 0.5f;  ///< The darker band that frames the floor.
constexpr float Thickness = 0.2f;
constexpr Color Stone = Color::FromHex(0xD9D6CF);
constexpr Color Frame = Color::FromHex(0x7E848C);

void AddSlab(Object& floor, const std::string& name, Vec3 size, float top, Color color) {
    Object& slab = floor.AddChild(name);
    slab.SetLocalPosition({0, top - size.y / 2, 0});
    slab.SetLocalScale(size);
    auto material = Material::Lit(color, 0.45f);
    material->surface = Surface::Grain;
    AddMesh(slab, Primitives::Box(), std::move(material));
}

std::shared_ptr<NavMesh> BakeFloor() {
    constexpr float Half = Side / 2;
    // The corners of a square from -8 to 8 m, split along the diagonal a-c; both triangles keep
    // the same winding, so their normals agree.
    const Vec3 a{-Half, 0, -Half}, b{-Half, 0, Half}, c{Half, 0, Half}, d{Half, 0, -Half};
    const std::array<NavTriangle, 2> triangles{{{a, b, c, true}, {a, c, d, true}}};
    return std::make_shared<NavMesh>(BakeNavMesh(triangles));
}

}  // namespace

void BuildGalleryFloor(Object& root) {
    Object& floor = root.AddChild("Floor");
    floor.SetLayer(Layer::Named("Solid"));
    auto& ground = floor.AddComponent<BoxCollider>();
    ground.center = {0, -Thickness / 2, 0};
    ground.size = {Side, Thickness, Side};
    floor.AddComponent<NavMeshSurface>().mesh = BakeFloor();
    // The inlay stands a hair above the frame, so that the two never fight over a pixel.
    AddSlab(floor, "Frame", {Side, Thickness, Side}, 0, Frame);
    // Side 16 less a 0.5 border at each edge leaves 15 m of stone.
    AddSlab(floor, "Stone", {Side - 2 * Border, Thickness, Side - 2 * Border}, 0.002f, Stone);

    root.AddChild("Start").AddComponent<Game::LocationTarget>().levelStartLocation = true;
    root.AddChild("Teleport Detector").AddComponent<Game::PlayerTeleportDetector>();
}

}  // namespace Scenes
