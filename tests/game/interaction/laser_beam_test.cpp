/*
 * Checks how a beam is laid out as evenly spaced points on a line renderer, either a fixed number
 * of them or one that grows with the length. Init needs the renderer in place first, so the
 * fixture sets it before the call. A change of the fixed count reshapes the line at once unless
 * the length decides.
 */
#include "game/interaction/laser_beam.h"

#include <cmath>

#include "support/near.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::LaserBeam;

class Beams : public WorldTest {
protected:
    Beams() {
        beam.lineRenderer = beam.GetObject().AddComponent<LineRenderer>();
        beam.Init();
    }

    const std::vector<Vec3>& Points() const { return beam.lineRenderer->points; }

    LaserBeam& beam = Spawn<LaserBeam>();
};

TEST_F(Beams, StartsHiddenAndFadingToClearAlongItsFiftyPoints) {
    EXPECT_FALSE(beam.Active());
    EXPECT_EQ(Points().size(), 50u);
    EXPECT_EQ(beam.lineRenderer->gradient.Evaluate(0), Colors::White);
    EXPECT_EQ(beam.lineRenderer->gradient.Evaluate(1), Colors::White.WithAlpha(0));

    beam.RenderBeam({1, 2, 3}, {1, 2, 10});
    EXPECT_THAT(Points().front(), Near({1, 2, 3}));
    // Fifty points make 49 gaps over 7 m, so point 7 lies 1 m along.
    EXPECT_THAT(Points()[7], Near({1, 2, 4}));
    EXPECT_THAT(Points().back(), Near({1, 2, 10}));
}

TEST_F(Beams, DynamicSegmentsFollowTheLengthWithTwoPointsAtTheLeast) {
    beam.SetUseDynamicBarSegments(true);
    struct Case {
        float length;
        std::size_t points;
    };
    // Ten points a metre, rounded up and never below two: 3.25 m gives 33, and 0.05 m gives 2
    // instead of 1.
    for (const auto& [length, points] :
         {Case{0, 2}, Case{0.05f, 2}, Case{1, 10}, Case{1.01f, 11}, Case{3.25f, 33}}) {
        beam.RenderBeam({0, 1, 0}, {0, 1, length});
        ASSERT_EQ(Points().size(), points) << length;
        for (std::size_t i = 0; i < points; ++i) {
            const float along = length * static_cast<float>(i) / static_cast<float>(points - 1);
            EXPECT_THAT(Points()[i], Near({0, 1, along})) << length << " point " << i;
        }
    }
}

TEST_F(Beams, SettingsKeepTheirLeastAndTheFixedCountReturnsWithoutDynamicSegments) {
    beam.SetBeamSegmentsPerMeter(0);
    EXPECT_EQ(beam.BeamSegmentsPerMeter(), 1);
    beam.SetConstantBaemSegmentsCount(1);
    EXPECT_EQ(beam.ConstantBaemSegmentsCount(), 2);
    EXPECT_EQ(Points().size(), 2u);

    beam.SetConstantBaemSegmentsCount(20);
    beam.SetUseDynamicBarSegments(true);
    // The density is still the least value of 1, so 5 m take 5 points.
    beam.RenderBeam({0, 0, 0}, {0, 0, 5});
    EXPECT_EQ(Points().size(), 5u);
    beam.SetConstantBaemSegmentsCount(30);
    EXPECT_EQ(Points().size(), 5u) << "the fixed count waits while the length decides";
    // The count of 30 set meanwhile takes effect here, with no new RenderBeam.
    beam.SetUseDynamicBarSegments(false);
    EXPECT_EQ(Points().size(), 30u);
}

}  // namespace
}  // namespace Testing
