#include "modeller/machines/gravity_dam.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material DamConcrete = Concrete;
constexpr Material GatePaint = BluePaint;
constexpr Material RunningWater = OpenWater;
/// Water broken to foam where it falls.
Material Foam() { return OpenWater.Mix(WhitePaint, 0.6f); }

/// Points of a section are (u, y): u runs downstream from the upstream face, y up.
using Section = std::vector<Vec2>;

/// An outline of (u, y) laid across the valley from x = 0 to `width`, u toward -z.
Model Across(const Section& outline, float width, Material material) {
    // Turning a quarter about y takes the outline's first axis to -z and the depth to +x.
    return Extrude(outline, width, material).TurnY(90);
}

/// A band that follows a line of points: `below` under it and `above(i)` over point i.
Section Band(const Section& line, float below, const std::function<float(std::size_t)>& above) {
    std::vector<Vec2> normals;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 before = line[i == 0 ? 0 : i - 1],
                   after = line[std::min(i + 1, line.size() - 1)];
        const Vec2 along = glm::normalize(after - before);
        normals.push_back({-along.y, along.x});
    }
    Section band;
    for (std::size_t i = 0; i < line.size(); ++i) band.push_back(line[i] + normals[i] * above(i));
    for (std::size_t i = line.size(); i-- > 0;) band.push_back(line[i] - normals[i] * below);
    return band;
}

/// The top of the overflow section from just upstream of the face to the bucket's lip.
Section ChuteLine(const GravityDamShape& dam, const SpillwayShape& s) {
    const float c = s.crest;
    // The rounded crest, shaped so the falling sheet of water stays on the concrete.
    Section line{{-3, c - 2.4f}, {0, c - 2},    {1.2f, c - 0.6f}, {3, c},
                 {5, c - 0.4f},  {7, c - 1.5f}, {8.8f, c - 3.2f}, {10.3f, c - 5}};
    const Vec2 top = line.back();
    line.push_back({top.x + dam.slope * (top.y - s.chuteFoot), s.chuteFoot});
    // The bucket turns the flow from down the face to 30 degrees above level.
    const Vec2 foot = line.back();
    const Vec2 inward = glm::normalize(Vec2{1, dam.slope});
    const Vec2 centre = foot + inward * s.bucketRadius;
    const float from = std::atan2(foot.y - centre.y, foot.x - centre.x);
    const float to = Radians(-60);
    constexpr int Steps = 8;
    for (int step = 1; step <= Steps; ++step) {
        const float angle = from + (to - from) * static_cast<float>(step) / Steps;
        line.push_back(centre + s.bucketRadius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return line;
}

/// The path of the water that leaves the bucket's lip, thrown up and out until it falls just
/// below the valley floor.
Section JetPath(const GravityDamShape& dam, Vec2 lip) {
    constexpr float Gravity = 9.81f, Losses = 0.85f, Launch = 30;
    const float speed = Losses * std::sqrt(2 * Gravity * (dam.reservoir - lip.y));
    const Vec2 velocity = speed * Vec2{std::cos(Radians(Launch)), std::sin(Radians(Launch))};
    constexpr float Landing = -1;
    const float time =
        (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * Gravity * (lip.y - Landing))) /
        Gravity;
    constexpr int Steps = 14;
    Section path;
    for (int step = 0; step <= Steps; ++step) {
        const float t = time * static_cast<float>(step) / Steps;
        path.push_back(lip + velocity * t - Vec2{0, Gravity * t * t / 2});
    }
    return path;
}

}  // namespace

float DownstreamFace(const GravityDamShape& shape, float y) {
    return shape.crestWidth + shape.slope * std::max(shape.knee - y, 0.0f);
}

float SpillwayWidth(const SpillwayShape& s) {
    return static_cast<float>(s.bays) * s.bayWidth + static_cast<float>(s.bays + 1) * s.pierWidth;
}

Model GravityDam(const GravityDamShape& dam, float length) {
    const Section outline{{0, -dam.footing},
                          {0, dam.crest},
                          {dam.crestWidth, dam.crest},
                          {dam.crestWidth, dam.knee},
                          {DownstreamFace(dam, -dam.footing), -dam.footing}};
    return Across(outline, length, DamConcrete);
}

Model Spillway(const GravityDamShape& dam, const SpillwayShape& s) {
    const float width = SpillwayWidth(s), left = -width / 2;
    const Section chute = ChuteLine(dam, s);
    const Vec2 lip = chute.back();

    Section body = chute;
    body.push_back({lip.x + 1, lip.y});
    body.push_back({lip.x + 1, -dam.footing});
    body.push_back({chute.front().x, -dam.footing});
    Model spillway = Across(body, width, DamConcrete).At(left, 0, 0);

    // Training walls keep the flow in the chute, from the piers' ends to the lip.
    const Section wallLine(chute.begin() + 7, chute.end());
    const Section wall = Band(wallLine, 3, [](std::size_t) { return 3.5f; });
    for (const float x : {left, -left - s.pierWidth})
        spillway += Across(wall, s.pierWidth, DamConcrete).At(x, 0, 0);

    // Piers between the bays carry the gates' slots, the hoists above and the road.
    constexpr float Nose = -3.5f, Slot = -2, PierEnd = 10.3f;
    const Section pier{{Nose, -dam.footing},   {0, -dam.footing},    {0, s.crest - 6},
                       {PierEnd, s.crest - 6}, {PierEnd, dam.crest}, {Nose, dam.crest}};
    const float step = s.bayWidth + s.pierWidth;
    for (int i = 0; i <= s.bays; ++i) {
        const float x = left + step * static_cast<float>(i);
        spillway += Across(pier, s.pierWidth, DamConcrete).At(x, 0, 0);
        // The hoist frame's posts stand on the piers' noses.
        spillway += Box({1.2f, 8, 1.2f}, GatePaint).At(x + s.pierWidth / 2, dam.crest, -Slot);
    }
    spillway += Box({width, 1.2f, 1.6f}, GatePaint).At(0, dam.crest + 8, -Slot);
    spillway +=
        Box({width, 1.0f, dam.crestWidth}, DamConcrete).At(0, dam.crest - 1, -dam.crestWidth / 2);

    // A lift gate in each bay: shut ones hold the reservoir back, a raised one lets it through.
    const float sill = s.crest - 2.3f, gateHeight = dam.reservoir + 0.8f - sill;
    for (int i = 0; i < s.bays; ++i) {
        const float x = left + s.pierWidth + step * static_cast<float>(i) + s.bayWidth / 2;
        const bool open = i == s.openBay;
        const float bottom = open ? dam.reservoir + 1.2f : sill;
        spillway += Box({s.bayWidth + 0.6f, gateHeight, 0.7f}, GatePaint).At(x, bottom, -Slot);
        spillway += Box({2.2f, 1.6f, 1.8f}, GreyPaint).At(x, dam.crest + 9.2f, -Slot);
        if (!open) continue;
        // The sheet of water: drawn down over the crest, thin and fast down the chute.
        Section sheet = Band(chute, 0.2f, [&](std::size_t k) {
            const float depth = dam.reservoir - chute[k].y - 1.2f;
            return k < 5 ? std::max(depth - 2.5f * static_cast<float>(k), 1.5f) : 1.0f;
        });
        Model water = Across(sheet, s.bayWidth, RunningWater);
        // The jet spreads and breaks up as it flies.
        const Section jet = JetPath(dam, lip + Vec2{0, 0.2f});
        const Section spread =
            Band(jet, 0.8f, [](std::size_t k) { return 0.8f + 0.06f * static_cast<float>(k); });
        water += Across(spread, s.bayWidth, Foam().Mix(RunningWater, 0.4f));
        spillway += water.At(x - s.bayWidth / 2, 0, 0).As(NoCollision);
        // Spray where the jet meets the river.
        const Vec2 landing = jet.back();
        spillway += Lathe({{0, -1}, {9, -1}, {7, 1.5f}, {3.5f, 3.2f}, {0, 3.6f}}, Foam())
                        .At(x, 0, -landing.x)
                        .As(NoCollision);
    }
    const float closed = left + s.pierWidth + s.bayWidth / 2;
    constexpr float AnchorHeight = 30;
    spillway.Anchor("spillway", {closed, AnchorHeight + 0.3f,
                                 -(PierEnd + dam.slope * (s.crest - 5 - AnchorHeight))});
    return spillway;
}

}  // namespace Modeller
