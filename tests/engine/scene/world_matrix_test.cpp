/*
 * Compares the world matrices of a chain of three objects with products of local matrices that the
 * test computes itself. `LocalPose` serves both sides: `ApplyTo` sets the objects and `Matrix`
 * gives the expected factor, so both start from the same numbers. The second test moves the top
 * object after the bottom one has been read, which a matrix kept from the first reading would not
 * survive.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

struct LocalPose {
    Vec3 position;
    Vec3 degrees;
    Vec3 scale;

    Mat4 Matrix() const { return ComposeMatrix(position, Euler(degrees), scale); }
    void ApplyTo(Object& object) const {
        object.SetLocalPosition(position);
        object.SetLocalRotation(Euler(degrees));
        object.SetLocalScale(scale);
    }
};

void ExpectNear(const Mat4& actual, const Mat4& expected) {
    constexpr float Tolerance = 1e-5f;
    // The first index is the column, as in glm, so the translation is in `actual[3]`.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(actual[column][row], expected[column][row], Tolerance)
                << "column " << column << ", row " << row;
        }
    }
}

class WorldMatrix : public WorldTest {
protected:
    /// Three objects, each the child of the one before.
    void Pose(const LocalPose& top, const LocalPose& middle, const LocalPose& bottom) {
        top.ApplyTo(upper);
        middle.ApplyTo(inner);
        bottom.ApplyTo(lower);
    }

    // The order of these members matters: each one is made from the one above it.
    Object& upper = CreateObject("Upper");
    Object& inner = upper.AddChild("Inner");
    Object& lower = inner.AddChild("Lower");
};

TEST_F(WorldMatrix, IsTheProductOfTheLocalMatricesDownTheHierarchy) {
    // In the first case the offsets simply add up: (1, 2, 3), (0, 1, 0) and (4, 0, 0) put the
    // lowest object at (5, 3, 3). The later cases add turns, then uneven scales, then a negative
    // and a zero scale, where the order of the factors matters and the matrix can no longer be
    // inverted.
    const struct {
        const char* what;
        LocalPose top, middle, bottom;
    } cases[] = {
        {"moved only",
         {{1, 2, 3}, {}, Vec3{1}},
         {{0, 1, 0}, {}, Vec3{1}},
         {{4, 0, 0}, {}, Vec3{1}}},
        {"turned and moved",
         {{1, 0, 0}, {0, 90, 0}, Vec3{1}},
         {{0, 0, 2}, {30, 0, 0}, Vec3{1}},
         {{0, 1, 0}, {0, 0, 45}, Vec3{1}}},
        {"uneven scales under turns",
         {{-2, 1, 5}, {10, 20, 30}, {2, 1, 0.5f}},
         {{1, -1, 0}, {-40, 75, 5}, {0.5f, 3, 1}},
         {{0.5f, 0.25f, 2}, {90, 0, 180}, {1, 2, 3}}},
        {"mirrored and flattened",
         {{0, 0, 0}, {0, 45, 0}, {-1, 1, 1}},
         {{3, 0, 0}, {0, 0, 0}, {1, 0, 1}},
         {{1, 1, 1}, {15, 15, 15}, {1, 1, -2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same three objects serve all cases, so from the second case on this also changes
        // poses that have been read before.
        Pose(c.top, c.middle, c.bottom);
        ExpectNear(inner.WorldMatrix(), c.top.Matrix() * c.middle.Matrix());
        ExpectNear(lower.WorldMatrix(), c.top.Matrix() * c.middle.Matrix() * c.bottom.Matrix());
        // The rotation is expected to be the product of the turns alone, whatever the scales. It
        // could not be read back from the matrix in the last case, where a scale of 0 wipes out an
        // axis.
        const Quat turned =
            Euler(c.top.degrees) * Euler(c.middle.degrees) * Euler(c.bottom.degrees);
        EXPECT_LT(Angle(lower.Rotation(), turned), 1e-2f);
    }
}

TEST_F(WorldMatrix, FollowsAnAncestorThatMovesAfterItWasRead) {
    const LocalPose middle{{0, 0, 2}, {0, 30, 0}, {1, 2, 1}};
    const LocalPose bottom{{1, 0, 0}, {45, 0, 0}, Vec3{1}};
    Pose({{1, 2, 3}, {}, Vec3{1}}, middle, bottom);
    // This reading comes first on purpose: it gives the lowest object a matrix that the move below
    // makes outdated.
    ExpectNear(lower.WorldMatrix(),
               ComposeMatrix({1, 2, 3}, NoRotation, Vec3{1}) * middle.Matrix() * bottom.Matrix());
    const std::uint32_t version = lower.TransformVersion();

    const LocalPose movedTop{{-5, 0, 0}, {0, -90, 0}, Vec3{3}};
    movedTop.ApplyTo(upper);
    ExpectNear(lower.WorldMatrix(), movedTop.Matrix() * middle.Matrix() * bottom.Matrix());
    // Only the top object was touched, yet the version of the lowest must differ. By how much is
    // left open.
    EXPECT_NE(lower.TransformVersion(), version);
}

}  // namespace
}  // namespace Testing
