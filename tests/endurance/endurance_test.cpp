#include <cstdlib>
#include <sstream>

#include "endurance/random_visitor.h"

namespace Testing {
namespace {

/// A short run unless the environment asks for more: ORVANTA_ENDURANCE_SEEDS="1 2 3" and
/// ORVANTA_ENDURANCE_SECONDS, of game time for each seed.
std::vector<std::uint32_t> Seeds() {
    const char* asked = std::getenv("ORVANTA_ENDURANCE_SEEDS");
    std::istringstream words{asked ? asked : "1"};
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = 0; words >> seed;) seeds.push_back(seed);
    return seeds;
}

double Seconds(double otherwise) {
    const char* asked = std::getenv("ORVANTA_ENDURANCE_SECONDS");
    return asked ? std::strtod(asked, nullptr) : otherwise;
}

// Whatever a visitor does, in whatever order, the visit goes on: nothing is logged as a warning
// or an error, and the visitor is never left in the dark, without a laser or without the menu.
TEST(Endurance, ARandomVisitorKeepsTheMuseumWorking) {
    for (const std::uint32_t seed : Seeds()) {
        Visit visit;
        visit.Play("until \"Scene [gallery_room] loaded\" 10");
        RandomVisitor visitor{visit, seed};
        visitor.Play(Seconds(300));
        EXPECT_GT(visitor.Leaves(), 0) << "seed " << seed;
        if (HasFatalFailure()) return;
    }
}

TEST(Endurance, ARandomViewerUserKeepsTheViewerWorking) {
    for (const std::uint32_t seed : Seeds()) {
        Orvanta::Options options;
        options.viewer = "wind_turbine";
        Visit visit{options};
        visit.Play("until \"SceneLoaded wind_turbine\" 10");
        RandomViewerUser user{visit, seed};
        user.Play(Seconds(300));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace Testing
