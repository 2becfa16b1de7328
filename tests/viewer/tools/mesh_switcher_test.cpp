/*
 * Runs two scene components in a test world. SwitchMesh must hand its mesh and material to the
 * renderers of active objects, nested ones too, and RotateAround must turn its object about the
 * object's own up axis as time passes.
 */
#include "viewer/tools/mesh_switcher.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh_renderer.h"
#include "support/near.h"
#include "support/world_test.h"
#include "viewer/tools/rotate_around.h"

namespace Viewer {
namespace {

using namespace Engine;

using MeshSwitching = ::Testing::WorldTest;

TEST_F(MeshSwitching, EveryMeshOfTheActiveTreeTakesTheOneMeshAndMaterial) {
    auto& switcher = Spawn<MeshSwitcher>();
    switcher.mesh = Primitives::Sphere();
    switcher.material = Material::Unlit(Colors::Red);
    Object& root = switcher.GetObject();
    MeshRenderer& own = AddMesh(root, Primitives::Box(), Material::Lit(Colors::White));
    MeshRenderer& deep = AddMesh(root.AddChild("Part").AddChild("Bolt"), Primitives::Box(),
                                 Material::Lit(Colors::White));
    Object& hidden = root.AddChild("Hidden");
    MeshRenderer& off = AddMesh(hidden, Primitives::Box(), Material::Lit(Colors::White));
    // The inactive object must keep its box, which shows that the switch passes over it.
    hidden.SetActive(false);

    switcher.SwitchMesh();
    for (const MeshRenderer* renderer : {&own, &deep}) {
        EXPECT_EQ(renderer->mesh, switcher.mesh);
        EXPECT_EQ(renderer->FirstMaterial(), switcher.material);
    }
    EXPECT_EQ(off.mesh, Primitives::Box());
}

TEST_F(MeshSwitching, ARotatorTurnsTenDegreesASecondAboutItsOwnUpUnderATiltedParent) {
    Object& parent = CreateObject("Parent");
    // With the two tilts, the object's up differs from both its parent's and the world's, so
    // turning about either of those would move it and fail the check.
    parent.SetLocalRotation(AngleAxis(40, Axis::Right));
    Object& turning = parent.AddChild("Turning");
    turning.SetLocalRotation(AngleAxis(20, Axis::Forward));
    const Vec3 up = turning.Up();
    const Vec3 forward = turning.Forward();
    const Vec3 right = turning.Right();
    turning.AddComponent<RotateAround>();
    Wait(1.5f);
    // Its up axis stands still, and it has turned 15 degrees about it, toward its right.
    EXPECT_THAT(turning.Up(), ::Testing::Near(up));
    // At 10 degrees a second, 1.5 seconds make 15 degrees. The arc cosine has no sign, so the next
    // line tells the direction.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(turning.Forward(), forward))), 15, 0.2f);
    EXPECT_GT(glm::dot(turning.Forward(), right), 0);
}

}  // namespace
}  // namespace Viewer
