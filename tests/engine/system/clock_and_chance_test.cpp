/*
 * Checks the random numbers and the clock, both reached through static calls while a `World` is
 * alive. Each test makes its own world, since a new one starts the clock at zero and the random
 * sequence from its seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace Testing {
namespace {

using namespace Engine;

std::vector<float> Draws(std::uint32_t seed) {
    const World world({.seed = seed});
    std::vector<float> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Value());
    // An index below 1000 is exact as a float, so whole sequences can be compared for equality.
    draws.push_back(static_cast<float>(Random::Index(1000)));
    draws.push_back(Random::OnUnitSphere().x);
    return draws;
}

TEST(Chance, OneSeedGivesOneSequence) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST(Chance, DrawsStayInTheirRanges) {
    const World world;
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Value();
        EXPECT_TRUE(value >= 0 && value < 1) << value;
        const float ranged = Random::Range(-2, 3);
        EXPECT_TRUE(ranged >= -2 && ranged <= 3) << ranged;
        const int index = Random::Index(3);
        EXPECT_TRUE(index >= 0 && index < 3) << index;
        EXPECT_NEAR(glm::length(Random::OnUnitSphere()), 1, 1e-5f);
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1 + 1e-5f);
    }
    // With nothing to choose from the answer is still 0, so a caller has to check for an empty
    // list before using it as an index.
    EXPECT_EQ(Random::Index(0), 0);
    EXPECT_EQ(Random::Index(-4), 0);
}

TEST(Clock, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    {
        World world;
        world.Step(0.5);
        Time::SetScale(0.5f);
        world.Step(0.5);
        EXPECT_EQ(Time::Frame(), 2);
        // Traced: 0.5 at full scale plus 0.5 at half scale gives 0.75 of game time and 1 of real
        // time. These values are exact in binary, so `Reached(0.75)` can test that the limit
        // itself counts.
        EXPECT_DOUBLE_EQ(Time::Now(), 0.75);
        EXPECT_DOUBLE_EQ(Time::Real(), 1);
        EXPECT_FLOAT_EQ(Time::Delta(), 0.25f);
        EXPECT_FLOAT_EQ(Time::RealDelta(), 0.5f);
        EXPECT_TRUE(Time::Reached(0.75));
        EXPECT_FALSE(Time::Reached(0.76));
    }
    const World next;
    EXPECT_EQ(Time::Frame(), 0) << "each world has its own clock";
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Testing
