#include "modeller/machines/cross_flow_turbine.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material CasingPaint = Paint(0x55705a);
constexpr Material RunnerSteel = Stainless;
constexpr float InnerRatio = 0.66f;  ///< Blades reach in to this share of the radius.
constexpr float Plate = 0.02f;

/// The point at `degrees` from +z toward +y, `radius` from the axis, as (z, y).
Vec2 Around(float degrees, float radius) {
    return {radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees))};
}

/// An outline in the plane of the runner's section, as (z, y), pushed along x from `x0` to `x1`.
Model Section(const std::vector<Vec2>& outline, float x0, float x1, Material material,
              float bevel = 0.004f) {
    std::vector<Vec2> flipped;
    flipped.reserve(outline.size());
    // Turning a quarter about y takes the outline's x to -z, so it is drawn mirrored.
    for (const Vec2 p : outline) flipped.push_back({-p.x, p.y});
    return Extrude(flipped, x1 - x0, material, bevel).TurnY(90).At(x0, 0, 0);
}

/// A band of `thickness` along a path, as a closed outline: one side out, the other back.
std::vector<Vec2> Band(const std::vector<Vec2>& path, float thickness) {
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 ahead = path[std::min(i + 1, path.size() - 1)];
        const Vec2 behind = path[i == 0 ? 0 : i - 1];
        const Vec2 along = glm::normalize(ahead - behind);
        const Vec2 side{-along.y, along.x};
        left.push_back(path[i] + side * (thickness / 2));
        right.push_back(path[i] - side * (thickness / 2));
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

/// Points along an arc from `from` to `to` degrees, its radius going from `r0` to `r1`.
std::vector<Vec2> Arc(float from, float to, float r0, float r1, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(Around(from + (to - from) * t, r0 + (r1 - r0) * t));
    }
    return points;
}

// The nozzle admits water over the top of the drum, from the back (+z) round to the front.
constexpr float AdmitFrom = 35, AdmitTo = 125;
constexpr float LeaveFrom = 235, LeaveTo = 300;

Model Runner(const CrossFlowTurbineShape& shape) {
    const float r = shape.runnerRadius, half = shape.runnerWidth / 2;
    const float inner = r * InnerRatio;
    Model runner;
    // Each blade is a curved strip, its outer edge leaning back against the turning.
    constexpr float Sweep = 32;
    const float thickness = r * 0.035f;
    for (int b = 0; b < shape.blades; ++b) {
        const float at = 360.0f * static_cast<float>(b) / static_cast<float>(shape.blades);
        runner += Section(Band(Arc(at, at - Sweep, r - thickness, inner, 6), thickness), -half,
                          half, RunnerSteel, 0.002f);
    }
    // The drive end's disc and the shaft out of it; the near disc is left off to show the drum.
    constexpr float Disc = 0.018f;
    runner += Cylinder(r + 0.005f, Disc, RunnerSteel, 0.004f).TurnZ(-90).At(half - 0.002f, 0, 0);
    const float shaftRadius = r * 0.16f;
    runner += Cylinder(shaftRadius, shape.shaftLength, Steel).TurnZ(-90).At(half, 0, 0);
    runner += Cylinder(shaftRadius * 1.8f, 0.05f, Steel).TurnZ(-90).At(half + Disc, 0, 0);
    return runner;
}

/// The water, still as it stands in a picture of it: the jet in the nozzle, its first pass
/// through the blades, across the drum, its second pass, and falling away.
Model Water(const CrossFlowTurbineShape& shape, float nozzleEnd, float floorY, float roofY) {
    const float r = shape.runnerRadius, inner = r * InnerRatio;
    // Narrower than the drum, so that the blades show clear of it at the open side.
    const float half = shape.runnerWidth / 4;
    std::vector<Vec2> jet{{nozzleEnd, floorY + 0.006f}};
    for (const Vec2 p : Arc(AdmitFrom, AdmitTo, r + 0.004f, r + 0.004f, 8)) jet.push_back(p);
    for (const Vec2 p : Arc(AdmitTo, AdmitFrom, r + 0.03f, r + 0.14f, 8)) jet.push_back(p);
    jet.push_back({nozzleEnd, roofY});
    Model water = Section(jet, -half, half, ColdWater);
    const auto ring = [&](float from, float to) {
        std::vector<Vec2> sector = Arc(from, to, r, r, 10);
        for (const Vec2 p : Arc(to, from, inner, inner, 10)) sector.push_back(p);
        return sector;
    };
    water += Section(ring(AdmitFrom, AdmitTo), -half, half, ColdWater);
    // Across the drum, from the inside of the blades at the top to their inside at the bottom.
    std::vector<Vec2> across = Arc(AdmitFrom + 35, AdmitTo, inner * 0.98f, inner * 0.98f, 6);
    for (const Vec2 p : Arc(LeaveFrom, LeaveTo - 15, inner * 0.98f, inner * 0.98f, 6))
        across.push_back(p);
    water += Section(across, -half, half, ColdWater);
    water += Section(ring(LeaveFrom, LeaveTo), -half, half, ColdWater);
    std::vector<Vec2> falling = Arc(LeaveFrom, LeaveTo, r * 0.99f, r * 0.99f, 8);
    const float foot = -CrossFlowCasingFoot(shape) - 0.05f;
    falling.push_back({Around(LeaveTo, r).x + 0.05f, foot});
    falling.push_back({Around(LeaveFrom, r).x - 0.08f, foot});
    water += Section(falling, -half, half, ColdWater);
    return water.Frozen();
}

}  // namespace

float CrossFlowCasingFoot(const CrossFlowTurbineShape& shape) { return shape.runnerRadius * 2; }

Model CrossFlowTurbine(const CrossFlowTurbineShape& shape) {
    const float r = shape.runnerRadius, half = shape.runnerWidth / 2;
    const float foot = -CrossFlowCasingFoot(shape);
    const float back = r * 1.6f, front = Around(215, r + 0.05f).x - Plate, top = r * 1.75f;
    const float nozzleEnd = r * 3.4f;
    // The nozzle's floor runs in level from the inlet and meets the drum where the admission
    // starts; its roof spirals down over the drum to where it ends.
    const float floorY = Around(AdmitFrom, r).y - 0.01f;
    const float roofY = floorY + r * 0.75f;
    const float x0 = -half - 0.025f, x1 = half + 0.025f;
    Model casing;
    casing += Section(Band({{nozzleEnd, floorY - Plate / 2}, Around(AdmitFrom, r + 0.012f)}, Plate),
                      x0, x1, CasingPaint);
    // Each plate is a smooth band of its own, which keeps its outline simple.
    const Vec2 spiralStart = Around(AdmitFrom + 10, r + 0.16f);
    casing +=
        Section(Band({{nozzleEnd, roofY + Plate / 2}, spiralStart}, Plate), x0, x1, CasingPaint);
    casing += Section(Band(Arc(AdmitFrom + 10, 215, r + 0.16f, r + 0.05f, 24), Plate), x0, x1,
                      CasingPaint);
    const Vec2 hoodEnd = Around(215, r + 0.05f);
    casing += Box({x1 - x0, hoodEnd.y - foot, Plate}, CasingPaint)
                  .At((x0 + x1) / 2, foot, hoodEnd.x - Plate / 2 + 0.005f);
    // The back wall under the nozzle, down to the foot.
    casing += Section(Band({{back, floorY - Plate}, {back, foot}}, Plate), x0, x1, CasingPaint);
    // The side plate at the drive end, which carries the bearing; the other is left off.
    const std::vector<Vec2> side{{front - 0.02f, foot},          {back + 0.02f, foot},
                                 {back + 0.02f, floorY - 0.03f}, {nozzleEnd, floorY - 0.03f},
                                 {nozzleEnd, roofY + 0.04f},     {r * 0.6f, top},
                                 {front - 0.02f, r * 1.1f}};
    casing += Section(side, x1, x1 + 0.03f, CasingPaint);
    // A flange round the foot, bolted to the floor over the tailwater.
    casing += Box({x1 - x0 + 0.12f, 0.03f, back - front + 0.16f}, CasingPaint)
                  .At(0.015f, foot, (back + front) / 2);
    // The inlet: a round flange for the penstock, narrowing to the nozzle's rectangle.
    const float inletZ = nozzleEnd + 0.35f, inletY = (floorY + roofY) / 2;
    casing += Box({x1 - x0 + 0.03f, roofY - floorY + 0.07f, 0.36f}, CasingPaint)
                  .At(0.015f, floorY - 0.035f, nozzleEnd + 0.17f);
    casing +=
        Cylinder(shape.inletRadius + 0.06f, 0.04f, CasingPaint).AlongZ().At(0, inletY, inletZ);
    casing.Anchor("inlet", {0, inletY + shape.inletRadius + 0.06f, inletZ + 0.02f});
    casing.Anchor("casing", {0, Around(160, r + 0.07f).y, Around(160, r + 0.07f).x});
    // The guide vane: a blade that turns on its spindle to open or close the nozzle.
    const Vec2 pivot{r * 1.7f, floorY + (roofY - floorY) * 0.55f};
    const std::vector<Vec2> vane{{pivot.x + 0.16f, pivot.y + 0.01f},
                                 {pivot.x, pivot.y + 0.035f},
                                 {pivot.x - 0.2f, pivot.y - 0.01f},
                                 {pivot.x - 0.22f, pivot.y - 0.03f},
                                 {pivot.x, pivot.y - 0.025f}};
    casing += Section(vane, -half, half, DarkSteel, 0.004f);
    casing += Cylinder(0.025f, x1 - x0 + 0.14f, Steel).TurnZ(-90).At(x0 - 0.07f, pivot.y, pivot.x);
    // Its lever outside the drive-end plate, which the governor moves.
    casing += Box({0.025f, 0.3f, 0.05f}, SafetyYellow).At(x1 + 0.06f, pivot.y - 0.02f, pivot.x);
    casing.Anchor("guide_vane", {x1 + 0.075f, pivot.y + 0.24f, pivot.x});
    casing += Water(shape, nozzleEnd, floorY, roofY);
    casing.Anchor("first_pass", Vec3{0, Around(80, r).y + 0.01f, Around(80, r).x});
    casing.Anchor("second_pass", Vec3{0, Around(265, r).y, Around(265, r).x});
    // The bearing outside the drive-end plate.
    casing += Box({0.12f, -foot, 0.22f}, DarkPaint).At(x1 + 0.2f, foot, 0);
    casing += Cylinder(0.07f, 0.1f, DarkSteel).TurnZ(-90).At(x1 + 0.15f, 0, 0);
    Model turbine = casing + Runner(shape).Moving("runner");
    turbine.Anchor("shaft_end", {half + shape.shaftLength, 0, 0});
    return turbine;
}

}  // namespace Modeller
