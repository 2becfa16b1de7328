/*
 * Places colliders on named layers, sets the static switches of AppEnvironment, calls Init on the
 * visualizer and inspects the objects it has made. Those are found by their name,
 * "ColliderVisualization", and compared with their colliders in size, place, turn and material.
 * Convex colliders get a scaled primitive, while a mesh collider gets its own triangles. The
 * switches outlive a test, so the fixture turns them off again.
 */
#include "engine/math/rotation.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/near.h"
#include "support/world_test.h"
#include "viewer/app_environment.h"
#include "viewer/tools/collider_visualizer_manager.h"

namespace Viewer {
namespace {

using namespace Engine;

/// A model, and colliders of every kind on the layers of the flags and of the camera.
class ColliderVisualizer : public ::Testing::WorldTest {
protected:
    // No material is given for the camera's colliders, which is why the mesh test expects a plain
    // white one.
    ColliderVisualizer() {
        visualizer.flagCollidersLayerMask = LayerMask::Of({"Flag Colliders"});
        visualizer.flagCollidersMaterial = Material::Lit(Colors::Red);
        visualizer.cameraCollidersLayerMask = LayerMask::Of({"Camera Colliders"});
    }
    ~ColliderVisualizer() override {
        AppEnvironment::HideModel = false;
        AppEnvironment::ShowFlagColliders = false;
        AppEnvironment::ShowCameraColliders = false;
    }

    /// Under a scaled parent, whose scale the shapes leave out.
    template <typename T>
    T& AddCollider(const char* layer, Vec3 position, Vec3 scale) {
        Object& object = parent.AddChild("Collider");
        object.SetLayer(Layer::Named(layer));
        object.SetLocalPosition(position);
        object.SetLocalRotation(Yaw(30));
        object.SetLocalScale(scale);
        return object.AddComponent<T>();
    }

    // Disabled and inactive shapes are included, as the test of hiding needs them. Callers index
    // the result and so count on it being in the order in which the shapes were made.
    static std::vector<Object*> Shapes() {
        std::vector<Object*> shapes;
        for (MeshRenderer* renderer : FindAll<MeshRenderer>(Include::Inactive)) {
            if (renderer->GetObject().Name() == "ColliderVisualization")
                shapes.push_back(&renderer->GetObject());
        }
        return shapes;
    }

    // A quaternion and its negative stand for the same rotation, so the sign of the dot product is
    // ignored.
    static bool SameTurn(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

    ColliderVisualizerManager& visualizer = Spawn<ColliderVisualizerManager>();
    MeshRenderer& model =
        AddMesh(CreateObject("Model"), Primitives::Box(), Material::Lit(Colors::White));
    // The factor of 3 is there to be noticed: a box sized by its full world scale would come out
    // three times too large.
    Object& parent = []() -> Object& {
        Object& object = CreateObject("Parent");
        object.SetLocalScale(3);
        return object;
    }();
};

TEST_F(ColliderVisualizer, EachConvexColliderGetsItsShapeSizedByItsOwnScale) {
    auto& box = AddCollider<BoxCollider>("Flag Colliders", {1, 0, 0}, {1, 2, 3});
    box.size = {0.5f, 1, 2};
    box.center = {0, 1, 0};
    auto& sphere = AddCollider<SphereCollider>("Flag Colliders", {0, 2, 0}, {2, 5, 5});
    sphere.radius = 0.25f;
    auto& capsule = AddCollider<CapsuleCollider>("Flag Colliders", {0, 0, 2}, {1, 2, 3});
    capsule.radius = 0.5f;
    capsule.height = 4;
    // On a layer that is in neither mask, so it must not add a fourth shape.
    AddCollider<BoxCollider>("Elsewhere", {}, Vec3{1});
    AppEnvironment::ShowFlagColliders = true;
    visualizer.Init();

    const std::vector<Object*> shapes = Shapes();
    // Also keeps the loop below within the three entries of `expected`.
    ASSERT_EQ(shapes.size(), 3u);
    const struct {
        const Collider& collider;
        const Mesh* mesh;
        // The box multiplies size by scale axis by axis: 0.5 x 1, 1 x 2, 2 x 3. The sphere's
        // diameter of 0.5 is multiplied by the 2 and not by the 5s, which gives 1. The capsule's
        // diameter of 1 takes the larger of its sideways scales, 3.
        Vec3 scale;
    } expected[]{{box, Primitives::Box().get(), {0.5f, 2, 6}},
                 {sphere, Primitives::Sphere().get(), Vec3{1}},
                 {capsule, Primitives::Cylinder().get(), {3, 4, 3}}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Object& shape = *shapes[i];
        EXPECT_EQ(shape.Parent(), nullptr);
        EXPECT_EQ(shape.GetComponent<Collider>(), nullptr);
        EXPECT_EQ(shape.GetComponent<MeshRenderer>()->mesh.get(), expected[i].mesh) << i;
        EXPECT_THAT(shape.LocalScale(), ::Testing::Near(expected[i].scale)) << i;
        // The centre of the bounds includes the collider's own offset, so a shape put at the
        // object's origin would fail for the box.
        EXPECT_THAT(shape.Position(), ::Testing::Near(expected[i].collider.WorldBounds().Center()))
            << i;
        EXPECT_TRUE(SameTurn(shape.Rotation(), expected[i].collider.GetObject().Rotation())) << i;
        // Its own copy of the material.
        const auto material = shape.GetComponent<MeshRenderer>()->FirstMaterial();
        EXPECT_EQ(material->color, Colors::Red);
        // Comparing the pointers shows that changing one shape's material leaves the shared one
        // alone.
        EXPECT_NE(material, visualizer.flagCollidersMaterial);
    }
}

TEST_F(ColliderVisualizer, AMeshShowsItsTrianglesWhereItsObjectPutsThem) {
    auto& collider = AddCollider<MeshCollider>("Camera Colliders", {0, 1, 0}, {1, 2, 1});
    collider.mesh = std::make_shared<CollisionMesh>(
        std::vector<CollisionMesh::Triangle>{{Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 0, 0}}});
    AppEnvironment::ShowCameraColliders = true;
    visualizer.Init();

    ASSERT_EQ(Shapes().size(), 1u);
    // The list is a temporary, but the object it points to belongs to the scene, so the reference
    // outlives it.
    const Object& shape = *Shapes()[0];
    for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 0, 0}}) {
        // Unlike the convex shapes, a mesh takes on the parent's scale too, since its corners must
        // land exactly where the collider's do.
        EXPECT_THAT(shape.TransformPoint(corner),
                    ::Testing::Near(collider.GetObject().TransformPoint(corner)));
    }
    const auto& renderer = *shape.GetComponent<MeshRenderer>();
    // Three corners for one triangle: the back is shown by the material's flag and not by a
    // second, reversed triangle.
    EXPECT_EQ(renderer.mesh->Data().positions.size(), 3u);
    // Plain, and seen from both sides, as the collision holds.
    EXPECT_EQ(renderer.FirstMaterial()->color, Colors::White);
    EXPECT_TRUE(renderer.FirstMaterial()->doubleSided);
}

TEST_F(ColliderVisualizer, HidingTheModelsHidesTheShapesOfAnEarlierCallButNotItsOwn) {
    AddCollider<BoxCollider>("Camera Colliders", {}, Vec3{1});
    AppEnvironment::ShowCameraColliders = true;
    visualizer.Init();
    AppEnvironment::HideModel = true;
    // The second call makes a shape of its own beside the first. Renderers that were there before
    // the call are switched off, the older shape among them, while the new one stays on.
    visualizer.Init();

    const std::vector<Object*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_FALSE(shapes[0]->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(shapes[1]->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_FALSE(model.Enabled());
}

// The collider lies on a layer in the mask, so the absence of shapes is due to the switches alone.
TEST_F(ColliderVisualizer, WithNoSettingItChangesNothing) {
    AddCollider<BoxCollider>("Camera Colliders", {}, Vec3{1});
    visualizer.Init();
    EXPECT_TRUE(Shapes().empty());
    EXPECT_TRUE(model.Enabled());
}

}  // namespace
}  // namespace Viewer
