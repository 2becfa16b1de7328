/*
 * Lets an agent walk a baked level frame by frame and checks its position, speed and facing on the
 * way. The fixture bakes a floor, a wall, a ramp and a platform, then steps once so that the agent
 * settles on the mesh. One test follows a whole journey; the other breaks off a walk in different
 * ways.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/test_level.h"
#include "engine/scene/object.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class Agent : public Testing::WorldTest {
protected:
    /// A wall across the floor, and behind it a ramp up to a platform.
    Agent() {
        // The floor spans x from -6 to 6. The ramp climbs from (6, 0) to (10, 2) in x and y, where
        // the platform takes over up to x = 14.
        CreateObject("Level").AddComponent<NavMeshSurface>().mesh =
            TestLevel{}
                .Floor({}, 12)
                .Block({-0.2f, 0, -3}, {0.2f, 2, 3})
                .Sheet({6, 0, -1}, {0, 0, 2}, {4, 2, 0}, true)
                .Floor({12, 2, 0}, 4)
                .Bake();
        // Starts half a metre above the floor, so the following step has to bring it down.
        walker.SetPosition({-3, 0.5f, 0});
        world.Step();
    }

    Object& walker = CreateObject("Walker");
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
};

TEST_F(Agent, WalksAroundAWallAndUpARampAndComesToRest) {
    EXPECT_NEAR(walker.Position().y, 0, 0.02) << "it is set down on the mesh";
    agent.stoppingDistance = 0.5f;
    ASSERT_TRUE(agent.SetDestination({13, 2, 0}));
    // The straight way along z = 0 is blocked, so the first corner must lie past an end of the
    // wall, at z = 3 or -3.
    EXPECT_GT(std::abs(agent.SteeringTarget().z), 3);
    for (int frame = 0; frame < 72 * 14; ++frame) {
        world.Step();
        const Vec3 at = walker.Position();
        ASSERT_FALSE(std::abs(at.x) < 0.3f && std::abs(at.z) < 3) << "inside the wall";
        // The expected height follows the ramp: 0 up to x = 6, 1 at x = 8, and 2 from x = 10 on.
        ASSERT_NEAR(at.y, std::clamp((at.x - 6) / 2, 0.0f, 2.0f), 0.15) << "at x " << at.x;
        ASSERT_LE(glm::length(agent.Velocity()), agent.speed + 1e-4f);
    }
    EXPECT_NEAR(glm::distance(walker.Position(), Vec3{13, 2, 0}), 0.5, 0.05);
    EXPECT_EQ(agent.Velocity(), Vec3{0});
    EXPECT_FALSE(agent.HasPath());
    EXPECT_GT(walker.Forward().x, 0.9f);
}

TEST_F(Agent, KeepsItsPathUntilItIsResetWarpedOrDisabled) {
    // Disabling comes last because nothing enables the agent again.
    const std::function<void()> interruptions[] = {
        [&] { agent.ResetPath(); },
        [&] {
            EXPECT_TRUE(agent.Warp({-4, 1, 0}));
        },
        [&] { agent.SetEnabled(false); },
    };
    for (const auto& interrupt : interruptions) {
        ASSERT_TRUE(agent.SetDestination({-3, 0, 5}));
        // Both refused calls aim far off the mesh. They must leave the current path alone, which
        // the full speed checked below confirms.
        EXPECT_FALSE(agent.SetDestination({0, 0, 50}));
        EXPECT_FALSE(agent.Warp({0, 0, 50}));
        Wait(0.6f);
        EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, 0.01);
        interrupt();
        Wait(1);
        EXPECT_EQ(agent.Velocity(), Vec3{0});
        // The goal is at z = 5, so staying below 2.5 shows that the walk really ended. Only the
        // warp puts the walker back at z = 0.
        EXPECT_LT(walker.Position().z, 2.5f);
    }
}

}  // namespace
}  // namespace Engine
