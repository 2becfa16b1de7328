#include <gtest/gtest.h>

#include "cooker/exhibits/swept_parts.h"
#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Cooker {
namespace {

using Engine::Vec3;

/// A post with a vane 1 m long on top, pointing up from its pivot at (5, 2, 0), and a pennant
/// that the vane carries reaching 0.5 m further.
Modeller::Model Weathervane() {
    using namespace Modeller;
    const Model vane = Box({0.1f, 1, 0.1f}, RedPaint).At(5, 2, 0) +
                       Box({0.1f, 0.5f, 0.1f}, WhitePaint).At(5, 3, 0).Moving("pennant");
    return Box({0.2f, 2, 0.2f}, WhitePaint).At(5, 0, 0) + vane.Moving("vane", {5, 2, 0});
}

TEST(SweptParts, AMovingPartAndWhatItCarriesFillWhatTheyMoveThrough) {
    struct Case {
        Scenes::MotionPlan motion;
        Engine::Bounds expected;
    };
    const std::vector<Case> cases{
        // A spin about z sweeps a disc of 1.5 m round the pivot, the pennant with the vane.
        {{.node = "vane", .axis = {0, 0, 1}, .amount = 360},
         {{3.5f, 0, -0.1f}, {6.5f, 3.5f, 0.1f}}},
        // A swing of 90 degrees to either side lays it down to either side.
        {{.node = "vane", .kind = Scenes::MotionPlan::Kind::Swing, .axis = {0, 0, 1}, .amount = 90},
         {{3.5f, 0, -0.1f}, {6.5f, 3.5f, 0.1f}}},
        {{.node = "vane", .kind = Scenes::MotionPlan::Kind::Slide, .axis = {1, 0, 0}, .amount = 2},
         {{3, 0, -0.1f}, {7, 3.5f, 0.1f}}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(static_cast<int>(given.motion.kind));
        const Engine::Bounds swept = WithSweptParts(Weathervane(), {given.motion}).Extent();
        EXPECT_LT(glm::distance(swept.min, given.expected.min), 0.08f);
        EXPECT_LT(glm::distance(swept.max, given.expected.max), 0.08f);
    }
}

}  // namespace
}  // namespace Cooker
