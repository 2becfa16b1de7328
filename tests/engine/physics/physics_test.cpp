/*
 * Checks collider queries and trigger reports against positions worked out by hand. Each test owns
 * a World, and Place puts a new object with one collider into it. Queries are asked straight after
 * a change, with no step between, whereas trigger reports arrive through world.Step and are
 * gathered as text by TriggerLog.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/near.h"

namespace Engine {
namespace {

template <typename T>
T& Place(Vec3 position) {
    // CreateObject takes no world, so the test's World has to exist before this is called.
    Object& object = CreateObject("Shape");
    object.SetPosition(position);
    return object.AddComponent<T>();
}

/// A unit square across the z axis, half a metre before its object like the near side of a box.
MeshCollider& PlaceSquare(Vec3 position) {
    const Vec3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f}, c{0.5f, 0.5f, -0.5f},
        d{-0.5f, 0.5f, -0.5f};
    auto& collider = Place<MeshCollider>(position);
    collider.mesh =
        std::make_shared<CollisionMesh>(std::vector<CollisionMesh::Triangle>{{a, b, c}, {a, c, d}});
    return collider;
}

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_THAT(actual, Testing::Near(expected, 2e-3f)); }

TEST(Physics, EveryShapeFollowsItsObjectWithinTheFrame) {
    World world;
    Collider* shapes[] = {&Place<BoxCollider>({}), &Place<SphereCollider>({}),
                          &Place<CapsuleCollider>({}), &PlaceSquare({})};
    std::vector<Collider*> touching;
    for (Collider* shape : shapes) {
        SCOPED_TRACE(shape->TypeName());
        Object& carrier = CreateObject("Carrier");
        shape->GetObject().SetParent(&carrier);
        // The turn lays the shape's z axis along world x. With z scaled by 4, the near side is 0.5
        // * 4 = 2 m from the centre, at x = 498.
        carrier.SetWorldPose({{500, 0, 20}, Yaw(90)});
        carrier.SetLocalScale({2, 3, 4});

        const Ray ray{{490, 0, 20}, Axis::Right};
        const auto hit = Physics::Raycast(ray, INFINITY).value();
        EXPECT_EQ(hit.collider, shape);
        ExpectNear(hit.point, {498, 0, 20});
        ExpectNear(hit.normal, -Axis::Right);
        // The surface is 8 m from the origin, so a limit of 7.9 m just misses it.
        EXPECT_FALSE(Physics::Raycast(ray, 7.9f));
        EXPECT_FALSE(Physics::Raycast({ray.origin, -ray.direction}, 100));
        // The sphere's centre stops one radius early: 8 - 0.5 = 7.5.
        EXPECT_NEAR(Physics::SphereCast(ray, 0.5f, 100).value().distance, 7.5f, 2e-3f);
        ExpectNear(shape->ClosestPoint(ray.origin), {498, 0, 20});

        // The nearest surface is 1 m away, so the two radii lie just below and just above contact.
        Physics::OverlapSphere({497, 0, 20}, 0.95f, LayerMask::All(), touching);
        EXPECT_TRUE(touching.empty());
        Physics::OverlapSphere({497, 0, 20}, 1.05f, LayerMask::All(), touching);
        EXPECT_EQ(touching, std::vector{shape});

        carrier.SetLocalScale(0);
        EXPECT_FALSE(Physics::Raycast({{490, 0.1f, 20}, Axis::Right}, 100));
        // The next shape is moved to the same place and must be alone there.
        carrier.SetActive(false);
    }
}

TEST(Physics, ASphereCatchesOnAnEdgeAndCanBackAway) {
    World world;
    for (Collider* shape :
         std::array<Collider*, 2>{&Place<BoxCollider>({0, 0, 5}), &PlaceSquare({0, 10, 5})}) {
        // The path runs 0.3 m outside the edge at x = 0.5: a ray misses, but a sphere of radius
        // 0.5 catches.
        const Ray past{shape->GetObject().Position() + Vec3{0.8f, 0, -5}, Axis::Forward};
        EXPECT_FALSE(Physics::Raycast(past, 100));
        const auto hit = Physics::SphereCast(past, 0.5f, 100).value();
        // At the edge the centre is sqrt(0.5² - 0.3²) = 0.4 m short of the near side at 4.5, hence
        // 4.1.
        EXPECT_NEAR(hit.distance, 4.1f, 1e-3f);
        const Vec3 center = hit.point + hit.normal * 0.5f;
        ExpectNear(center, past.PointAt(hit.distance));
        // The cast starts already touching, so going on is blocked at once while moving back must
        // not report the contact being left.
        EXPECT_TRUE(Physics::SphereCast({center, Axis::Forward}, 0.5f, 1));
        EXPECT_FALSE(Physics::SphereCast({center, -Axis::Forward}, 0.5f, 1));
    }
}

TEST(Physics, CastsPassOverWhatDoesNotCountAndListTheRestInOrder) {
    World world;
    Place<BoxCollider>({0, 0, 0});  // Around the origin of the ray.
    Place<BoxCollider>({0, 0, 2}).isTrigger = true;
    Place<BoxCollider>({0, 0, 3}).SetEnabled(false);
    Place<BoxCollider>({0, 0, 4}).GetObject().SetLayer(Layer::Named("Other"));
    Place<MeshCollider>({0, 0, 5});
    // Made before the flat box although it is farther away, so the order of the hits has to come
    // from distance.
    auto& far = PlaceSquare({0, 0, 9});
    auto& flat = Place<BoxCollider>({0, 0, 6});
    flat.size.z = 0;

    // The slant keeps the ray off the diagonal that the square's two triangles share.
    const Ray ray{{}, glm::normalize(Vec3{0.03f, 0.02f, 1})};
    const LayerMask mask = LayerMask::Of({"Default"});
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(ray, 100, mask, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &flat);
    EXPECT_EQ(hits[1].collider, &far);
    EXPECT_EQ(Physics::Raycast(ray, 100, mask).value().collider, &flat);
}

struct TriggerLog final : Component, TriggerListener {
    std::string text;
    void OnTriggerEnter(Collider& other) override { text += "+" + other.TypeName(); }
    void OnTriggerExit(Collider& other) override { text += "-" + other.TypeName(); }
};

TEST(Physics, ATriggerReportsEachEntryAndExitOfABodyOnce) {
    World world;
    auto& area = Place<BoxCollider>({});
    area.isTrigger = true;
    // Turned by 45 degrees, the box has corners 0.71 m out along x and z, while its faces are
    // still 0.5 m from the centre.
    area.GetObject().SetRotation(Yaw(45));
    auto& log = area.GetObject().AddComponent<TriggerLog>();
    Place<SphereCollider>({});  // Scenery.
    Object& body = CreateObject("Body");
    body.AddComponent<Rigidbody>();
    // The collider sits on a child, so it has to find the rigidbody on its parent to count as part
    // of a body.
    auto& capsule = body.AddChild("Part").AddComponent<CapsuleCollider>();
    // Moves the body, steps once and takes the log, so each answer covers a single step.
    const auto reportAt = [&](Vec3 position) {
        body.SetPosition(position);
        world.Step();
        return std::exchange(log.text, {});
    };

    EXPECT_EQ(reportAt({0.9f, 0, 0.9f}), "") << "only the bounds overlap";
    EXPECT_EQ(reportAt({1.15f, 0, 0}), "+CapsuleCollider");
    EXPECT_EQ(reportAt({}), "");
    EXPECT_EQ(reportAt({0, 1.55f, 0}), "-CapsuleCollider");
    // A collider that is itself a trigger is still reported when it belongs to a body.
    capsule.isTrigger = true;
    EXPECT_EQ(reportAt({}), "+CapsuleCollider");
    body.SetActive(false);
    EXPECT_EQ(reportAt({}), "-CapsuleCollider");
    body.SetActive(true);
    // Destruction waits for the step: the body can still be moved and enters once more, and no
    // exit follows after it is gone.
    Destroy(body);
    EXPECT_EQ(reportAt({}), "+CapsuleCollider");
    world.Step();
    EXPECT_EQ(log.text, "");
}

TEST(Physics, ATriggerFollowsTheScaleAndPlaceOfBothObjects) {
    World world;
    auto& area = Place<BoxCollider>({});
    area.isTrigger = true;
    auto& log = area.GetObject().AddComponent<TriggerLog>();
    Object& body = CreateObject("Body");
    body.AddComponent<Rigidbody>();
    body.AddComponent<SphereCollider>();
    // The sphere reaches in to x = 1.5 and the box out to 0.5, so they start apart.
    body.SetPosition({2, 0, 0});

    const struct {
        std::function<void()> change;
        std::string report;
    } steps[] = {
        {[] {}, ""},
        {[&] {
             // The box now reaches x = 1.6, past the sphere's near side at 1.5. Shrinking the
             // sphere to a radius of 0.05 parts them again, and a radius of 1 rejoins them.
             area.GetObject().SetLocalScale({3.2f, 1, 1});
         },
         "+SphereCollider"},
        {[&] { body.SetLocalScale(0.1f); }, "-SphereCollider"},
        {[&] { body.SetLocalScale(2); }, "+SphereCollider"},
        {[&] {
             area.GetObject().SetPosition({0, 0, 5});
         },
         "-SphereCollider"},
        {[&] {
             // With radius 1 the sphere starts at z = 5.4, just inside the box's far side at 5.5.
             body.SetPosition({0, 0, 6.4f});
         },
         "+SphereCollider"},
    };
    for (const auto& [change, report] : steps) {
        change();
        world.Step();
        EXPECT_EQ(std::exchange(log.text, {}), report);
    }
}

}  // namespace
}  // namespace Engine
