/*
 * Runs the two floating components frame by frame and checks where they move. `RandomFloating2`
 * has to stay on the surface of its sphere and pick a new target when its interval runs out, while
 * `RandomFloating1` has to move about without leaving its sphere. Their paths are random, so the
 * tests check bounds and distances, not exact positions.
 */
#include <glm/geometric.hpp>

#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/devel/random_floating1.h"
#include "game/devel/random_floating2.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;

using RandomFloating = WorldTest;

TEST_F(RandomFloating, TheSecondStaysOnItsSphereAtAnySpeedEvenFromItsCentre) {
    constexpr Vec3 Center{1, 2, -3};
    constexpr float Radius = 0.75f;
    for (const float speed : {0.1f, 2.0f, 40.0f, 5000.0f}) {
        // From the centre no direction leads to the surface; the other start is 3 away, 2.25
        // outside. Both must be on the sphere after the first step, as the error is taken from
        // frame 0 on.
        for (const Vec3 start : {Center, Center + Vec3{0, 0, 3}}) {
            auto& floating = Spawn<RandomFloating2>();
            floating.sphereCenter = Center;
            floating.sphereRadius = Radius;
            floating.speed = speed;
            floating.minChangeInterval = 0.2f;
            floating.maxChangeInterval = 0.5f;
            floating.GetObject().SetPosition(start);
            float farthestOff = 0;
            for (int frame = 0; frame < 200; ++frame) {
                Step();
                const float off = glm::distance(floating.GetObject().Position(), Center) - Radius;
                farthestOff = std::max(farthestOff, std::abs(off));
            }
            EXPECT_LT(farthestOff, 1e-4f) << "speed " << speed;
            Destroy(floating.GetObject());
        }
    }
}

TEST_F(RandomFloating, TheSecondTurnsToItsTargetAndPicksAnotherInTime) {
    auto& floating = Spawn<RandomFloating2>();
    // Equal bounds fix the interval at one second: the target still holds after 0.5 s and has
    // changed by 1.1 s.
    floating.minChangeInterval = floating.maxChangeInterval = 1;
    floating.speed = 20;
    Step();
    const Vec3 first = floating.targetPosition;
    // Measured from the origin, so it counts on the sphere's default centre being there.
    EXPECT_NEAR(glm::length(first), floating.sphereRadius, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(floating.targetPosition, first);
    EXPECT_LT(Angle(floating.GetObject().Rotation(), floating.targetRotation), 1.0f);
    Wait(0.6f);
    EXPECT_NE(floating.targetPosition, first);
    EXPECT_NEAR(floating.changeTime, Time::Now() + 1, 0.6);
}

TEST_F(RandomFloating, TheFirstJittersInsideItsSphere) {
    auto& floating = Spawn<RandomFloating1>();
    floating.center = {0, 1, 0};
    floating.radius = 0.2f;
    floating.smoothSpeed = 30;
    floating.GetObject().SetPosition(floating.center);
    float farthest = 0, moved = 0;
    Vec3 last = floating.center;
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        const Vec3 now = floating.GetObject().Position();
        farthest = std::max(farthest, glm::distance(now, floating.center));
        moved += glm::distance(now, last);
        last = now;
    }
    EXPECT_LE(farthest, floating.radius + 1e-5f);
    // A single straight move from the centre could cover no more than the radius, so a longer path
    // shows that it keeps moving.
    EXPECT_GT(moved, floating.radius);
}

}  // namespace
}  // namespace Testing
