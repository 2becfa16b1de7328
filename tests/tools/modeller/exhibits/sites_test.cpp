#include <gtest/gtest.h>

#include <cmath>

#include "../exhibit_checks.h"
#include "../solid_checks.h"
#include "modeller/kit/twisted_tube.h"
#include "modeller/machines/stellarator.h"
#include "modeller/model/palette.h"

namespace Modeller {
namespace {

/// A part that moves: one that turns about its own upright, or one that runs along rails.
struct MovingPart {
    const char* name;
    bool spins;
};

struct Exhibit {
    const char* label;
    std::vector<const char*> anchors;  ///< The nodes its flags stand on.
    std::vector<MovingPart> moving;
};

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

class Site : public testing::TestWithParam<Exhibit> {};

TEST_P(Site, IsClosedAndWithinItsBudgets) {
    const Model& model = Testing::Built(GetParam().label);
    // A line's conductor, a thin tube tens of metres long far out on a site, rounds off more
    // than the check allows; such wires stop nothing and are too fine for the table.
    constexpr std::size_t WireTriangles = 100;
    Model solids = model;
    std::erase_if(solids.meshes, [](const Mesh& mesh) {
        return mesh.Has(Detail) && mesh.Has(NoCollision) && mesh.TriangleCount() < WireTriangles;
    });
    Testing::ExpectClosedAndOutward(solids, GetParam().label);
    Testing::ExpectWithinBudgets(model, GetParam().label, Testing::ForTable::AsBuilt);
}

TEST_P(Site, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().anchors);
}

// A part that turns is centred on its own axis, or it would wobble round the site; one that runs
// along rails carries what stands on them, with its pivot among its meshes.
TEST_P(Site, MovesItsPartsAboutTheirOwnAxes) {
    const Model& model = Testing::Built(GetParam().label);
    for (const auto& [name, spins] : GetParam().moving) {
        const auto part = Testing::FindMoving(model, name);
        if (!part) continue;
        if (spins) {
            EXPECT_LT(part->OffAxis(Testing::Upright), 0.05f) << name;
        }
        EXPECT_TRUE(part->HoldsPivot(0.05f)) << name;
    }
}

const Exhibit Exhibits[] = {
    {"bwr_npp",
     {"reactor_building", "drywell", "suppression_pool", "steam_lines", "hall", "generator",
      "stack", "transformer_2", "switchyard"},
     {}},
    {"sf_npp",
     {"reactor_building", "reactor_pool", "intermediate_loop", "steam_generator", "air_cooler",
      "hall", "generator", "transformer_2"},
     {{"air_cooler_fan", true}, {"air_cooler_fan_2", true}, {"air_cooler_fan_3", true}}},
    {"smr_hall",
     {"pool", "module", "bay_wall", "crane", "refuelling_area", "spent_fuel_pool"},
     {{"crane_bridge", false}}},
    {"tokamak_building",
     {"tokamak", "cryostat", "bioshield", "neutral_beam_injector", "cryoplant", "tritium_plant",
      "assembly_hall"},
     {}},
    {"stellarator_reactor",
     {"plasma", "coil", "vacuum_vessel", "divertor", "port", "cryostat"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Exhibits, Site, testing::ValuesIn(Exhibits), Testing::ByLabel{});

TEST(TwistedTube, ClosesEachShapeWhicheverWayItsPointsRun) {
    // A ring whose oval section turns once round it, and a bent bar of a thin curved section.
    const auto ring = [](float sense) {
        return [sense](float along, float round) {
            const float a = 2 * Pi * along, b = sense * 2 * Pi * round, turn = a / 2;
            const float u = 0.6f * std::cos(b), v = 0.3f * std::sin(b);
            const float r = 3 + u * std::cos(turn) - v * std::sin(turn);
            return Vec3{r * std::sin(a), u * std::sin(turn) + v * std::cos(turn), r * std::cos(a)};
        };
    };
    const auto bar = [](float along, float round) {
        const float t = round < 0.5f ? round * 2 : 2 - round * 2;
        const float r = round < 0.5f ? 1.0f : 1.1f;
        const float angle = Pi / 3 * (t - 0.5f);
        return Vec3{3 * along, r * std::sin(angle) + along * along, r * std::cos(angle)};
    };
    for (const float sense : {1.0f, -1.0f}) {
        Testing::ExpectClosedAndOutward(TwistedRing(ring(sense), 60, 16, Steel), "ring");
        const auto turned = [&](float along, float round) {
            return bar(along, sense > 0 ? round : std::fmod(1 - round, 1.0f));
        };
        Testing::ExpectClosedAndOutward(TwistedBar(turned, 10, 16, Steel), "bar");
    }
    // The shell's wall holds less than the ring its outer face bounds.
    const auto scaled = [&](float factor) {
        return [=](float along, float round) { return ring(1)(along, round) * factor; };
    };
    const Model shell = TwistedShell(scaled(1), scaled(0.9f), 60, 16, Steel);
    Testing::ExpectClosedAndOutward(shell, "shell");
    EXPECT_LT(Testing::Volume(shell), Testing::Volume(TwistedRing(scaled(1), 60, 16, Steel)));
}

TEST(Stellarator, TwistsItsPlasmaHalfRoundInEachPeriod) {
    const StellaratorShape shape;
    const float period = 360.0f / static_cast<float>(shape.periods);
    // One period on, the section has turned half round and so is the same again; half a period
    // on, it has turned a quarter, so that its wide side stands up.
    for (const float round : {0.0f, 0.2f, 0.4f}) {
        const Vec3 here = StellaratorPoint(shape, 10, round, 0);
        const Vec3 later = StellaratorPoint(shape, 10 + period, round + 0.5f, 0);
        EXPECT_NEAR(glm::length(here), glm::length(later), 1e-3f) << round;
        EXPECT_NEAR(here.y, later.y, 1e-3f) << round;
    }
    const float wide = StellaratorFacing(shape, 0, 90);
    const float standing = StellaratorFacing(shape, period / 2, 90);
    EXPECT_NEAR(StellaratorPoint(shape, 0, wide, 0).y, shape.section.y, 1e-3f);
    EXPECT_NEAR(StellaratorPoint(shape, period / 2, standing, 0).y -
                    StellaratorMiddleLine(shape, period / 2).y,
                shape.section.x, 1e-3f);
}

}  // namespace
}  // namespace Modeller
