/*
 * Lays out the viewer for a plain box of a machine, in a yard or a hall, and checks the cameras,
 * their limits and the labels that come out. Machine gives the model and Source the matching YAML;
 * LaidOut plans the exhibit from both and runs the layout on it. The tests project points to the
 * screen with their own arithmetic, so the layout is not measured by itself. Flags are reached by
 * index, in the order in which Source lists them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cooker/exhibits/solid_rays.h"
#include "cooker/exhibits/viewer_layout.h"
#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "tools/cooker/planned_exhibit.h"

namespace Testing {
namespace {

using Engine::Vec3;

// Every Blocked check here passes this value. The flags' anchors lie on the machine's own faces,
// where the solid meets the line of sight.
constexpr float Spare = 0.3f;

/// A machine 2 m wide and 4 m tall with anchors on its front, back, side and top, out of doors or
/// in a hall that is too small to frame it from afar.
Modeller::Model Machine(bool inHall) {
    using namespace Modeller;
    // A hall's floor ends at its walls, as the halls of the museum's exhibits do.
    const float ground = inHall ? 8 : 200;
    // The ground is 0.2 thick and placed at -0.2, so its upper face is at y = 0, and the tests can
    // take a height above 0 as above ground.
    Model machine =
        Box({2, 4, 2}, RedPaint) +
        Box({ground, 0.2f, ground}, GreenPaint).At(0, -0.2f, 0).As(Walkable | Surroundings);
    if (inHall) {
        // Each pass adds one wall across x and one across z. They are 0.2 thick and centred 4 m
        // out, so their inner faces are at 3.9.
        for (const float side : {-4.0f, 4.0f}) {
            machine = std::move(machine) +
                      Box({0.2f, 6, 8}, WhitePaint).At(side, 0, 0).As(Surroundings) +
                      Box({8, 6, 0.2f}, WhitePaint).At(0, 0, side).As(Surroundings);
        }
        machine = std::move(machine) + Box({8, 0.2f, 8}, WhitePaint).At(0, 6, 0).As(Surroundings);
    }
    machine.Anchor("front", {0, 2, -1});
    machine.Anchor("back", {0, 2, 1});
    machine.Anchor("side", {1, 1, 0});
    machine.Anchor("top", {0, 4, 0});
    machine.Anchor("low", {-1, 0.5f, 0});
    // Not a flag: this node is there for the storyless case of a camera placed by name, and so may
    // lie far from the machine.
    machine.Anchor("eye", {-10, 3, -10});
    return machine;
}

std::string Source(std::string_view extra = "", bool indoor = false) {
    return fmt::format(R"({}flags:
  front:
  back:
  side:
  top:
  low:
locations:
  a: {{at: [0, 0, -8]}}
  b: {{at: [8, 0, 0]}}
  c: {{at: [-8, 0, 0]}}
view: {{yaw: -30, pitch: 15}}
{})",
                       indoor ? "lighting: indoor\n" : "", extra);
}

/// Each flag's label in two locales, the second's a little longer.
std::vector<Cooker::ExhibitTexts> Labels(std::string_view label) {
    // The second locale adds a space and two letters, three letters in all though five bytes, so a
    // layout that measures the first locale alone would make its labels too short.
    std::vector<Cooker::ExhibitTexts> texts{{.locale = "en"}, {.locale = "cs"}};
    for (const char* id : {"front", "back", "side", "top", "low"}) {
        texts[0].flags[id].label = fmt::format("{} {}", id, label);
        texts[1].flags[id].label = fmt::format("{} {} ěš", id, label);
    }
    return texts;
}

// The order of the members matters: `solids` is made from the model inside `exhibit`, so `exhibit`
// must be built first. The layout runs last, in the constructor's body, and fills in the plan that
// Viewer returns.
struct LaidOut {
    PlannedExhibit exhibit;
    Modeller::RayScene solids{Cooker::FullSizeSolids(exhibit.model)};

    explicit LaidOut(std::string_view yaml, bool inHall = false,
                     const std::vector<Cooker::ExhibitTexts>& texts = Labels("part"))
        : exhibit(yaml, Machine(inHall)) {
        Cooker::LayOutViewer(exhibit.plan, exhibit.exhibit, texts, exhibit.model, solids);
    }

    const Scenes::ViewerPlan& Viewer() const { return exhibit.plan.viewer; }
};

// Positive when the camera looks down: an eye 1 m above its target and 1 m away along the ground
// gives 45. The eye and the target must differ, or there is no direction to normalize.
float PitchOf(const Scenes::ViewPlan& view) {
    const Vec3 toward = glm::normalize(view.target - view.eye);
    return Engine::Degrees(std::asin(-toward.y));
}

/// Whether every corner of `box` is on the screen of 16:9 that the view gives.
bool Frames(const Scenes::ViewPlan& view, float fieldOfView, const Engine::Bounds& box) {
    const Vec3 forward = glm::normalize(view.target - view.eye);
    // Looking along +z this gives +x as right. A view straight up or down has no such direction,
    // as the cross product is then zero.
    const Vec3 right = glm::normalize(glm::cross(Engine::Axis::Up, forward));
    const Vec3 up = glm::cross(forward, right);
    const float tanUp = std::tan(Engine::Radians(fieldOfView) / 2);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick the sides: 5, binary 101, takes the largest x, the
        // smallest y and the largest z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec3 offset = point - view.eye;
        const float depth = glm::dot(offset, forward);
        // Depth comes first, since a corner behind the camera has no place on the screen. What the
        // screen shows is convex, so a box with all eight corners in it is wholly in it.
        if (depth <= 0 || std::abs(glm::dot(offset, up)) > depth * tanUp ||
            std::abs(glm::dot(offset, right)) > depth * tanUp * 16 / 9)
            return false;
    }
    return true;
}

// The nearest distance must leave room to move in, while the view may start at the farthest. The
// lowest pitch gets a thousandth of a degree of leeway, as PitchOf works the angle out again with
// rounding.
void ExpectWithinLimits(const Scenes::OrbitPlan& orbit) {
    const float distance = glm::distance(orbit.view.eye, orbit.view.target);
    EXPECT_LT(orbit.minDistance, distance);
    EXPECT_LE(distance, orbit.maxDistance);
    EXPECT_LE(orbit.minPitch, PitchOf(orbit.view) + 1e-3f);
    EXPECT_GE(orbit.maxPitch, PitchOf(orbit.view));
}

TEST(ViewerLayout, TheDefaultViewFramesTheExhibitFromItsDirection) {
    const LaidOut yard(Source());
    const Scenes::OrbitPlan& orbit = yard.Viewer().defaultView;
    EXPECT_EQ(orbit.view.target, yard.exhibit.plan.bounds.Center());
    EXPECT_EQ(yard.Viewer().fieldOfView, Scenes::ViewerPlan::UsualFieldOfView);
    EXPECT_TRUE(Frames(orbit.view, yard.Viewer().fieldOfView, yard.exhibit.plan.bounds));
    // Not so far that it is lost in the picture either.
    EXPECT_FALSE(Frames(orbit.view, yard.Viewer().fieldOfView / 2, yard.exhibit.plan.bounds));
    EXPECT_NEAR(PitchOf(orbit.view), 15, 0.01f);
    const Vec3 from = orbit.view.eye - orbit.view.target;
    // A yaw of 0 puts the eye on the -z side of the target. At -30 it moves toward +x: an offset
    // of (0.5, -0.87) in x and z gives atan2(-0.5, 0.87), which is -30 degrees.
    EXPECT_NEAR(Engine::Degrees(std::atan2(-from.x, -from.z)), -30, 0.01f);
    ExpectWithinLimits(orbit);
    // At its farthest and lowest the orbit stays above the ground.
    EXPECT_GT(orbit.view.target.y - orbit.maxDistance * std::sin(Engine::Radians(-orbit.minPitch)),
              0);
}

TEST(ViewerLayout, EachFlagIsSeenFromItsView) {
    const LaidOut yard(Source());
    const auto& flags = yard.Viewer().flags;
    ASSERT_EQ(flags.size(), 5);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(flags[i].id);
        const Scenes::OrbitPlan& orbit = flags[i].view;
        // The viewer's flags and the plan's flags are expected in the same order, so one index
        // serves both.
        EXPECT_EQ(orbit.view.target, yard.exhibit.plan.flags[i].anchor);
        EXPECT_FALSE(Cooker::Blocked(yard.solids, orbit.view.eye, orbit.view.target, Spare));
        EXPECT_GT(orbit.view.eye.y, 0);
        ExpectWithinLimits(orbit);
    }
    // The back's anchor is at z = 1, so an eye beyond that is behind the machine's rear face.
    EXPECT_GT(flags[1].view.view.eye.z, 1);  // The back from behind.
}

/// Where the default view puts `point` on a screen of 1280 x 720, from the lower left.
Engine::Vec2 OnScreen(const Scenes::ViewerPlan& viewer, Vec3 point) {
    const Scenes::ViewPlan& view = viewer.defaultView.view;
    const Vec3 forward = glm::normalize(view.target - view.eye);
    const Vec3 right = glm::normalize(glm::cross(Engine::Axis::Up, forward));
    const Vec3 up = glm::cross(forward, right);
    const Vec3 offset = point - view.eye;
    const float depth = glm::dot(offset, forward);
    const float tanUp = std::tan(Engine::Radians(viewer.fieldOfView) / 2);
    // The view's target lands in the middle, at (640, 360), and a point as high above it as the
    // view reaches lands at y = 720. The division needs a point in front of the camera.
    return {640 + 640 * glm::dot(offset, right) / depth / (tanUp * 16 / 9),
            360 + 360 * glm::dot(offset, up) / depth / tanUp};
}

// In pixels with y growing upward, so `min` is the lower left corner.
struct ScreenBox {
    Engine::Vec2 min, max;
};

/// A closed label's title as the viewer draws it: as wide as its capitals (at most 10 units each)
/// and their margin, 36 high, at the end of the line.
ScreenBox Title(Engine::Vec2 point, const Scenes::ViewerFlagPlan& flag, std::size_t letters) {
    const float width = static_cast<float>(letters) * 10 + 20;
    // Odd directions lead to the left, so the title ends at the point's x in place of starting
    // there. Those from 2 up lead below the point; bottom_left, for one, is 3.
    const float left = flag.direction % 2 == 1 ? point.x - width : point.x;
    // The title lies on the point's side of the line's end. For a point at y = 360 and a length of
    // 1, it covers 424 to 460 above, or 260 to 296 below.
    const float bottom =
        flag.direction >= 2 ? point.y - flag.length * 100 : point.y + flag.length * 100 - 36;
    return {{left, bottom}, {left + width, bottom + 36}};
}

TEST(ViewerLayout, LabelsNeitherCoverEachOtherNorLeaveTheScreen) {
    // Long labels on points that the default view shows close together.
    const std::string label = "with a rather long name";
    const LaidOut yard(Source(), false, Labels(label));
    const Scenes::ViewerPlan& viewer = yard.Viewer();
    std::vector<ScreenBox> titles;
    std::vector<Engine::Vec2> points;
    for (std::size_t i = 0; i < viewer.flags.size(); ++i) {
        points.push_back(OnScreen(viewer, yard.exhibit.plan.flags[i].anchor));
        // Counts the longer locale: the id, a space, the label, and the three letters added by
        // Labels. For "front" that is 5 + 23 + 4 = 32 letters, a title 340 wide.
        const std::size_t letters = viewer.flags[i].id.size() + label.size() + 4;
        titles.push_back(Title(points.back(), viewer.flags[i], letters));
    }
    for (std::size_t i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(viewer.flags[i].id);
        EXPECT_GE(titles[i].min.x, 0);
        EXPECT_GE(titles[i].min.y, 0);
        EXPECT_LE(titles[i].max.x, 1280);
        EXPECT_LE(titles[i].max.y, 720);
        for (std::size_t other = 0; other < titles.size(); ++other) {
            if (other == i) continue;
            const Engine::Vec2 point = points[other];
            EXPECT_FALSE(point.x > titles[i].min.x && point.x < titles[i].max.x &&
                         point.y > titles[i].min.y && point.y < titles[i].max.y)
                << "covers the point of " << viewer.flags[other].id;
            // Overlap of two titles is mutual, so each pair is tested once. Covering a point is
            // not, which is why that check comes before this line and runs both ways.
            if (other < i) continue;
            // Two boxes overlap just when they do so on both axes; titles that merely touch pass.
            EXPECT_FALSE(
                titles[i].min.x < titles[other].max.x && titles[other].min.x < titles[i].max.x &&
                titles[i].min.y < titles[other].max.y && titles[other].min.y < titles[i].max.y)
                << "covers " << viewer.flags[other].id;
        }
    }
}

TEST(ViewerLayout, AHallKeepsTheCameraInsideAndWidensTheView) {
    const LaidOut hall(Source("", true), true);
    const Scenes::ViewerPlan& viewer = hall.Viewer();
    EXPECT_GT(viewer.fieldOfView, Scenes::ViewerPlan::UsualFieldOfView);
    EXPECT_LE(viewer.fieldOfView, 65);
    // The inner faces of the walls, and a little below the ceiling at 6.
    const Engine::Bounds inside{{-3.9f, 0, -3.9f}, {3.9f, 5.9f, 3.9f}};
    EXPECT_TRUE(inside.Contains(viewer.defaultView.view.eye));
    // About 8.25 m, the way from the middle of the floor to an upper corner of the hall.
    EXPECT_LE(viewer.defaultView.maxDistance, glm::length(Vec3{4, 6, 4}));
    for (const Scenes::ViewerFlagPlan& flag : viewer.flags) {
        EXPECT_TRUE(inside.Contains(flag.view.view.eye)) << flag.id;
        EXPECT_FALSE(Cooker::Blocked(hall.solids, flag.view.view.eye, flag.view.view.target, Spare))
            << flag.id;
    }
}

TEST(ViewerLayout, TheAuthorsViewsAndLimitsWin) {
    // Each flag here overrides something different: the back both its eye and target, the side its
    // target alone, the top just its label's direction and length.
    const LaidOut yard(Source(R"(viewer:
  at: eye
  look: [0, 1, 0]
  distance: [3, 40]
  pitch: [-5, 60]
  flags:
    back: {at: [0, 3, 9], look: top}
    side: {look: [1, 2, 0]}
    top: {direction: bottom_left, length: 2.5}
)"));
    const Scenes::ViewerPlan& viewer = yard.Viewer();
    EXPECT_EQ(viewer.defaultView.view.eye, Vec3(-10, 3, -10));
    EXPECT_EQ(viewer.defaultView.view.target, Vec3(0, 1, 0));
    EXPECT_EQ(viewer.defaultView.minDistance, 3);
    EXPECT_EQ(viewer.defaultView.maxDistance, 40);
    EXPECT_EQ(viewer.defaultView.minPitch, -5);
    EXPECT_EQ(viewer.defaultView.maxPitch, 60);
    EXPECT_EQ(viewer.flags[1].view.view.eye, Vec3(0, 3, 9));
    EXPECT_EQ(viewer.flags[1].view.view.target, Vec3(0, 4, 0));
    EXPECT_EQ(viewer.flags[2].view.view.target, Vec3(1, 2, 0));
    EXPECT_EQ(viewer.flags[3].direction, 3);
    EXPECT_EQ(viewer.flags[3].length, 2.5f);
    // The author gave the side a target but no eye, so the eye still has to be chosen with a clear
    // sight of that new target.
    EXPECT_FALSE(Cooker::Blocked(yard.solids, viewer.flags[2].view.view.eye, Vec3(1, 2, 0), Spare));
}

TEST(ViewerLayout, AMistakeInTheViewerIsShownWhereItIsWritten) {
    const struct {
        std::string viewer;
        std::string message;
    } cases[] = {
        {"viewer: {distance: [5, 2]}", "expected [low, high] with 0 <= low < high <= 20000"},
        {"viewer: {pitch: [-95, 10]}", "expected [low, high] with -89 <= low < high <= 89"},
        {"viewer: {pitch: 10}", "expected [low, high]"},
        {"viewer: {zoom: 2}", "unknown key 'zoom'"},
        {"viewer: {flags: {pump: {at: [0, 1, 0]}}}", "'pump' is not one of the flags at full size"},
        {"viewer: {flags: {top: {from: a}}}", "unknown key 'from'"},
        {"viewer: {flags: {top: {direction: up}}}", "expected one of"},
        {"viewer: {flags: {top: {length: 9}}}", "expected a length from 0.4 to 5"},
        {"viewer: {at: nowhere}", "the model of 'yard' has no node 'nowhere'"},
    };
    for (const auto& [viewer, message] : cases) {
        SCOPED_TRACE(viewer);
        // Reading the YAML against the model is enough to find these mistakes, so no layout is
        // run. ADD_FAILURE is reached only if the constructor accepts the text.
        try {
            const PlannedExhibit yard(Source(viewer), Machine(false));
            ADD_FAILURE() << "no mistake";
        } catch (const Cooker::Mistake& mistake) {
            EXPECT_THAT(mistake.what(), ::testing::HasSubstr("exhibit.yaml:12: " + message));
        }
    }
}

}  // namespace
}  // namespace Testing
