#include "modeller/machines/steam_generator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material ShellSteel = Metal(0x8e969e);
constexpr Material TubeSheetSteel = DarkSteel;

constexpr float NozzleRadius = 0.5f, BoreRadius = 0.38f, NozzleLength = 0.75f;
constexpr float NozzleSunk = 0.06f;  ///< The nozzle's foot lies inside the bowl's wall.
constexpr float NeckOuter = 0.5f, NeckInner = 0.38f, NeckRise = 0.45f;
constexpr float WrapperGap = 0.12f;  ///< The downcomer between the wrapper and the shell.
constexpr float WrapperWall = 0.025f;
constexpr float WrapperFoot = 0.4f;  ///< The water enters the bundle under the wrapper's foot.
constexpr float TubeRadius = 0.035f;
constexpr float LaneHalf = 0.12f;  ///< The innermost U's bend, over the divider plate's lane.
constexpr float WaterLevel = 12.9f;
constexpr float SeparatorRadius = 0.28f, SeparatorWall = 0.025f, SeparatorHeight = 2.2f;
constexpr float FeedRingRadius = 1.95f, FeedRingHeight = 14.3f, FeedPipe = 0.09f;
constexpr float FeedNozzleYaw = 60;
constexpr float DryerBottom = 16.1f, DryerHeight = 1.2f, DryerWidth = 0.5f;
constexpr float CutPlane = -0.01f;  ///< Where a cut-open generator's front half is taken away.

/// A solid of revolution from (radius, height) points, closed back to its start.
Model Ring(std::vector<Vec2> profile, Material material, int segments) {
    profile.push_back(profile.front());
    return Lathe(profile, material, segments);
}

Vec3 Toward(float yaw, float radius, float y) {
    return {radius * std::sin(Radians(yaw)), y, radius * std::cos(Radians(yaw))};
}

float InnerLower(const SteamGeneratorShape& s) { return s.lowerRadius - s.wall; }
float InnerUpper(const SteamGeneratorShape& s) { return s.upperRadius - s.wall; }

float NeckTop(const SteamGeneratorShape& s) {
    const float t = std::acos(NeckOuter / s.upperRadius);
    return s.drumTop + s.headDepth * std::sin(t) + NeckRise;
}

/// The shell's inside radius at a height on the cone between the bundle and the drum.
float ShellInside(const SteamGeneratorShape& s, float y) {
    const float t = std::clamp((y - s.coneBottom) / (s.coneTop - s.coneBottom), 0.0f, 1.0f);
    return InnerLower(s) + (InnerUpper(s) - InnerLower(s)) * t;
}

/// The wrapper: a cylinder round the bundle that widens in a cone to the separators' deck.
struct Wrapper {
    float outer, top, deck, deckRadius;
    float OuterAt(float y) const {
        const float t = std::clamp((y - top) / (deck - top), 0.0f, 1.0f);
        return outer + (deckRadius - outer) * t;
    }
};

Wrapper WrapperOf(const SteamGeneratorShape& s) {
    return {InnerLower(s) - WrapperGap, s.coneBottom - 0.2f, s.coneTop + 0.1f,
            InnerUpper(s) - 0.15f};
}

/// Bowl below the tube sheet, the tube sheet, and the shell up to the steam nozzle's rim.
Model PressureBoundary(const SteamGeneratorShape& s, int segments) {
    const float ro = s.lowerRadius, ri = InnerLower(s), ru = s.upperRadius, rui = InnerUpper(s);
    constexpr int Steps = 12;
    std::vector<Vec2> bowl{{0, 0}};
    for (int step = 1; step <= Steps; ++step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        bowl.push_back({ro * std::sin(t), ro - ro * std::cos(t)});
    }
    for (int step = Steps; step >= 0; --step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        bowl.push_back({ri * std::sin(t), ro - ri * std::cos(t)});
    }
    Model boundary = Lathe(bowl, ShellSteel, segments);
    boundary += Cylinder(ro, s.tubeSheetTop - ro, TubeSheetSteel, 0.02f, segments).At(0, ro, 0);

    std::vector<Vec2> shell{{ro, s.tubeSheetTop}, {ro, s.coneBottom}, {ru, s.coneTop}};
    const float outerEnd = std::acos(NeckOuter / ru);
    for (int step = 0; step <= Steps; ++step) {
        const float t = outerEnd * static_cast<float>(step) / Steps;
        shell.push_back({ru * std::cos(t), s.drumTop + s.headDepth * std::sin(t)});
    }
    const float top = NeckTop(s);
    shell.push_back({NeckOuter, top});
    shell.push_back({NeckInner, top});
    const float innerDepth = s.headDepth - s.wall;
    const float innerEnd = std::acos(NeckInner / rui);
    for (int step = Steps; step >= 0; --step) {
        const float t = innerEnd * static_cast<float>(step) / Steps;
        shell.push_back({rui * std::cos(t), s.drumTop + innerDepth * std::sin(t)});
    }
    shell.push_back({rui, s.coneTop});
    shell.push_back({ri, s.coneBottom});
    shell.push_back({ri, s.tubeSheetTop});
    boundary += Ring(shell, ShellSteel, segments);
    return boundary;
}

/// The square hole that a nozzle's bore makes through the bowl, along `out` from its centre.
Region NozzleBore(const SteamGeneratorShape& s, Vec3 out) {
    const Vec3 centre{0, s.lowerRadius, 0};
    const Vec3 side{-out.y, out.x, 0}, across{0, 0, 1};
    const float half = BoreRadius;
    Region bore;
    for (const Region& plane :
         {HalfSpace(centre + out * (InnerLower(s) - 0.1f), out),
          HalfSpace(centre + out * (s.lowerRadius + 0.1f), -out),
          HalfSpace(centre - side * half, side), HalfSpace(centre + side * half, -side),
          HalfSpace(centre - across * half, across), HalfSpace(centre + across * half, -across)})
        bore.insert(bore.end(), plane.begin(), plane.end());
    return bore;
}

/// What a part is made of, and the water or steam that it holds.
struct Filled {
    Model solid, fill;
};

/// A primary nozzle leaning down and out of the bowl toward `side` (-1 hot, +1 cold), with the
/// water in its bore.
Filled PrimaryNozzle(const SteamGeneratorShape& s, float side, Material water, int segments) {
    const Vec3 out = glm::normalize(Vec3{side, -1, 0});
    const Vec3 foot = Vec3{0, s.lowerRadius, 0} + out * (InnerLower(s) - NozzleSunk);
    Model nozzle = Ring({{BoreRadius, 0},
                         {NozzleRadius + 0.12f, 0},
                         {NozzleRadius, 0.35f},
                         {NozzleRadius, NozzleLength},
                         {BoreRadius, NozzleLength}},
                        ShellSteel, segments)
                       .Along(out)
                       .At(foot);
    const float bore = BoreRadius - 0.005f, from = -0.4f, to = NozzleLength - 0.005f;
    return {
        nozzle,
        Lathe({{0, from}, {bore, from}, {bore, to}, {0, to}}, water, segments).Along(out).At(foot)};
}

/// The divided channel head's water and the plate that divides it.
Model ChannelHead(const SteamGeneratorShape& s) {
    const float ro = s.lowerRadius, ri = InnerLower(s);
    const float r = ri - 0.005f, top = ro - 0.005f;
    constexpr int Steps = 12;
    std::vector<Vec2> profile{{0, ro - r}};
    for (int step = 1; step < Steps; ++step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        profile.push_back({r * std::sin(t), ro - r * std::cos(t)});
    }
    profile.push_back({r, top});
    profile.push_back({0, top});
    const Model water = Lathe(profile, HotWater, 64);
    constexpr float Plate = 0.06f, Clear = 0.035f;
    Model head = water.Cut(HalfSpace({-Clear, 0, 0}, {1, 0, 0}));
    head += water.Painted(ColdWater).Cut(HalfSpace({Clear, 0, 0}, {-1, 0, 0}));
    std::vector<Vec2> plate;
    const float reach = ri + 0.02f;
    for (int step = 0; step <= 2 * Steps; ++step) {
        const float a = Pi * static_cast<float>(step) / (2 * Steps);
        plate.push_back({reach * std::cos(a), ro - reach * std::sin(a)});
    }
    head += Extrude(plate, Plate, Stainless, 0).TurnY(90).At(-Plate / 2, 0, 0);
    return head;
}

/// The U-tubes in rows of constant z from the middle back, each hot (red) where it leaves the
/// tube sheet on the inlet side and cooler (blue) where it comes back on the outlet side.
Model TubeBundle(const SteamGeneratorShape& s, float pitch, int sides, int bendSteps) {
    const Wrapper wrapper = WrapperOf(s);
    const float limit = wrapper.outer - WrapperWall - 0.05f - TubeRadius;
    const float bottom = s.tubeSheetTop - 0.05f, legTop = s.coneBottom - 1.9f;
    const float length = legTop - bottom;
    Model bundle;
    for (float z = pitch / 2; z < limit; z += pitch) {
        for (float x = LaneHalf; std::hypot(x, z) < limit; x += pitch) {
            const std::vector<Vec3> path{
                {-x, bottom, z}, {-x, legTop + x, z}, {x, legTop + x, z}, {x, bottom, z}};
            const auto colour = [=](Vec3 p) {
                float t = 0;
                if (p.y <= legTop) {
                    const float up = std::clamp((p.y - bottom) / length, 0.0f, 1.0f);
                    t = p.x < 0 ? 0.4f * up : 1 - 0.4f * up;
                } else {
                    t = 0.4f + 0.1f * (std::clamp(p.x / x, -1.0f, 1.0f) + 1);
                }
                return HotWater.Mix(ColdWater, t);
            };
            bundle += Pipe(Rounded(path, x * 0.95f, bendSteps), TubeRadius, HotWater, sides)
                          .Painted(colour);
        }
    }
    return bundle;
}

/// The wrapper with its cone and deck, the plates that hold the tubes apart, and the water of
/// the downcomer between wrapper and shell.
Model Downcomer(const SteamGeneratorShape& s) {
    const Wrapper w = WrapperOf(s);
    const float foot = s.tubeSheetTop + WrapperFoot;
    Model part = Ring({{w.outer - WrapperWall, foot},
                       {w.outer, foot},
                       {w.outer, w.top},
                       {w.deckRadius, w.deck},
                       {w.deckRadius - WrapperWall, w.deck},
                       {w.outer - WrapperWall, w.top}},
                      Stainless, 64);
    part += Cylinder(w.deckRadius - 0.01f, 0.06f, Stainless, 0.01f, 64).At(0, w.deck - 0.03f, 0);
    for (float y = s.tubeSheetTop + 1.3f; y < w.top - 2.3f; y += 1.5f)
        part += Cylinder(w.outer - WrapperWall - 0.005f, 0.03f, DarkSteel, 0.005f, 64).At(0, y, 0);
    const float in = 0.005f;
    part += Ring({{w.outer + in, s.tubeSheetTop + in},
                  {InnerLower(s) - in, s.tubeSheetTop + in},
                  {InnerLower(s) - in, s.coneBottom},
                  {ShellInside(s, WaterLevel) - in, WaterLevel},
                  {w.OuterAt(WaterLevel) + in, WaterLevel},
                  {w.outer + in, w.top}},
                 ColdWater, 64);
    return part;
}

/// Swirl-vane separators standing on the deck: the rising mixture is spun, and the water
/// thrown to the barrel's wall runs back down.
Model Separators(const SteamGeneratorShape& s) {
    const float deck = WrapperOf(s).deck + 0.03f;
    Model separator =
        Tube(SeparatorRadius, SeparatorRadius - SeparatorWall, SeparatorHeight, Steel, -1, 24);
    Model vanes = Cylinder(0.05f, 0.7f, DarkSteel, -1, 12);
    vanes += Radial(Box({0.16f, 0.5f, 0.015f}, DarkSteel).TurnX(35).At(0.12f, 0.1f, 0), 4);
    separator += vanes.At(0, 0.4f, 0).As(Detail);
    Model all = separator.At(0, deck, 0);
    all += Radial(separator.At(0, deck, 0.72f), 6);
    all += Radial(separator.At(0, deck, 1.45f), 12);
    return all;
}

/// The feedwater ring round the separators with the water in it, and the small nozzles along
/// its top that pour the water out toward the shell, down into the downcomer.
Filled FeedwaterRing() {
    std::vector<Vec3> circle;
    constexpr int Points = 48;
    for (int i = 0; i <= Points; ++i) {
        const float yaw = FeedNozzleYaw + 360.0f * static_cast<float>(i) / Points;
        circle.push_back(Toward(yaw, FeedRingRadius, FeedRingHeight));
    }
    Model ring = Pipe(circle, FeedPipe, Steel, 12);
    Model nozzles;
    for (int i = 0; i < 16; ++i) {
        const float yaw = FeedNozzleYaw + 11.25f + 22.5f * static_cast<float>(i);
        const Vec3 foot = Toward(yaw, FeedRingRadius, FeedRingHeight);
        nozzles += Pipe({foot, foot + Vec3{0, FeedPipe + 0.15f, 0}}, 0.025f, Steel, 6);
    }
    return {ring + nozzles.As(Detail), Pipe(circle, FeedPipe - 0.02f, ColdWater, 12)};
}

/// The feedwater's nozzle through the shell, from the ring to the flange of its pipe.
Model FeedwaterNozzle(const SteamGeneratorShape& s) {
    Model nozzle = Pipe({Toward(FeedNozzleYaw, FeedRingRadius - 0.05f, FeedRingHeight),
                         Toward(FeedNozzleYaw, s.upperRadius + 0.6f, FeedRingHeight)},
                        0.2f, ShellSteel, 24);
    nozzle += Cylinder(0.3f, 0.1f, ShellSteel, 0.02f, 24)
                  .AlongX()
                  .TurnY(FeedNozzleYaw - 90)
                  .At(Toward(FeedNozzleYaw, s.upperRadius + 0.5f, FeedRingHeight));
    return nozzle;
}

/// One chevron vane of a dryer: a thin plate bent to and fro across the bank, standing up.
Model Chevron() {
    constexpr int Bends = 6;
    constexpr float Reach = 0.03f, Thickness = 0.012f;
    std::vector<Vec2> outline;
    for (int i = 0; i <= Bends; ++i) {
        const float v = DryerWidth * (static_cast<float>(i) / Bends - 0.5f);
        outline.push_back({(i % 2 == 0 ? -Reach : Reach) - Thickness / 2, v});
    }
    for (int i = Bends; i >= 0; --i) {
        const float v = DryerWidth * (static_cast<float>(i) / Bends - 0.5f);
        outline.push_back({(i % 2 == 0 ? -Reach : Reach) + Thickness / 2, v});
    }
    return Extrude(outline, DryerHeight, Stainless, 0).TurnX(-90);
}

/// Banks of chevron vanes above the separators: the steam winds between them and leaves its
/// last droplets on the plates.
Model Dryers(const SteamGeneratorShape& s) {
    const Model chevron = Chevron();
    Model dryers, vanes;
    constexpr float Spacing = 0.08f;
    for (const float z : {-1.55f, -0.8f, 0.05f, 0.8f, 1.55f}) {
        const float far = std::abs(z) + DryerWidth / 2 + 0.03f;
        const float half = std::sqrt(std::pow(InnerUpper(s) - 0.08f, 2.0f) - far * far);
        dryers += Box({2 * half, 0.1f, DryerWidth + 0.06f}, Steel).At(0, DryerBottom - 0.1f, z);
        dryers +=
            Box({2 * half, 0.06f, DryerWidth + 0.06f}, Steel).At(0, DryerBottom + DryerHeight, z);
        for (const float x : {-half + 0.03f, half - 0.03f})
            dryers += Box({0.06f, DryerHeight, DryerWidth + 0.06f}, Steel).At(x, DryerBottom, z);
        for (float x = -half + Spacing; x < half - Spacing / 2; x += Spacing)
            vanes += chevron.At(x, DryerBottom, z);
    }
    // The table shows each bank as a block.
    return dryers + vanes.As(Detail);
}

Model Columns(const SteamGeneratorShape& s) {
    const float ro = s.lowerRadius;
    const auto underside = [ro](Vec3 p) {
        const float r2 = std::min(p.x * p.x + p.z * p.z, ro * ro * 0.98f);
        return ro - std::sqrt(ro * ro - r2);
    };
    Model columns;
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec3 at = Toward(yaw, 1.05f, 0);
        const float top = underside(at);
        Model column = Cylinder(0.17f, s.supportHeight + top, GreyPaint, -1, 16);
        // The column's head meets the bowl's curve, sunk a little into its wall.
        column = column.At(at.x, -s.supportHeight, at.z).Warped([&](Vec3 p) {
            if (p.y < top - 0.3f) return p;
            return Vec3{p.x, p.y + underside(p) + 0.04f - top, p.z};
        });
        columns += column;
        columns += Box({0.6f, 0.05f, 0.6f}, DarkSteel).At(at.x, -s.supportHeight, at.z);
    }
    return columns;
}

}  // namespace

float SteamGeneratorHeight(const SteamGeneratorShape& s) { return s.supportHeight + NeckTop(s); }

Model SteamGenerator(const SteamGeneratorShape& s) {
    const int segments = s.cutOpen ? 72 : 48, nozzleSegments = s.cutOpen ? 32 : 20;
    const float ro = s.lowerRadius;
    Model generator = PressureBoundary(s, segments);
    // Only a cut shows the nozzles' bores through the bowl.
    if (s.cutOpen) {
        for (const float side : {-1.0f, 1.0f})
            generator = generator.Cut(NozzleBore(s, glm::normalize(Vec3{side, -1, 0})), ShellSteel);
    }
    Model fills;
    for (const auto& [side, water] : {std::pair{-1.0f, HotWater}, std::pair{1.0f, ColdWater}}) {
        const auto [nozzle, fill] = PrimaryNozzle(s, side, water, nozzleSegments);
        generator += nozzle;
        fills += fill;
    }
    generator += Columns(s) + FeedwaterNozzle(s);

    if (s.cutOpen) {
        generator += ChannelHead(s);
        generator += TubeBundle(s, s.tubePitch, s.tubeSides, 8).As(Detail) +
                     TubeBundle(s, 2 * s.tubePitch, 6, 4).As(TableOnly);
        const auto [ring, feedwater] = FeedwaterRing();
        generator += Downcomer(s) + Separators(s) + ring + Dryers(s);
        fills += feedwater;
        // The steam in the nozzle, from the top of the drum into the steam line.
        const float top = NeckTop(s);
        const float from = s.drumTop +
                           (s.headDepth - s.wall) * std::sin(std::acos(NeckInner / InnerUpper(s))) -
                           0.02f;
        fills += Lathe({{0, from}, {NeckInner - 0.005f, from}, {NeckInner - 0.005f, top}, {0, top}},
                       Steam, 32);
        // What the pipes hold stands a little proud of the steel's cut faces, so that the two
        // never share a plane.
        generator = generator.Cut(HalfSpace({0, 0, CutPlane}, {0, 0, -1}));
        fills = fills.Cut(HalfSpace({0, 0, CutPlane - 0.006f}, {0, 0, -1}));
    }
    generator += fills;

    const Vec3 hot = glm::normalize(Vec3{-1, -1, 0}), cold = glm::normalize(Vec3{1, -1, 0});
    const Vec3 centre{0, ro, 0};
    const float nozzleEnd = InnerLower(s) - NozzleSunk + NozzleLength;
    generator.Anchor("primary_inlet", centre + hot * nozzleEnd);
    generator.Anchor("primary_outlet", centre + cold * nozzleEnd);
    generator.Anchor("steam_outlet_end", {0, NeckTop(s), 0});
    generator.Anchor("feedwater_inlet", Toward(FeedNozzleYaw, s.upperRadius + 0.6f, FeedRingHeight),
                     FeedNozzleYaw);
    generator.Anchor("steam_generator", Toward(290, ro, 7));
    if (s.cutOpen) {
        const Wrapper w = WrapperOf(s);
        constexpr float Front = CutPlane - 0.002f;
        generator.Anchor("channel_head", {-0.7f, ro - 0.7f, Front - 0.006f});
        generator.Anchor("tube_sheet", {-0.9f, (ro + s.tubeSheetTop) / 2, Front});
        const float firstRow = s.tubePitch / 2, column = LaneHalf + 5 * s.tubePitch;
        generator.Anchor("u_tubes", {-column, 6.5f, firstRow - TubeRadius - 0.002f});
        generator.Anchor("feedwater_ring", {-FeedRingRadius, FeedRingHeight, Front - 0.006f});
        generator.Anchor("separators",
                         {-(SeparatorRadius - SeparatorWall / 2), w.deck + 1.4f, Front});
        generator.Anchor("dryers", {-0.6f, DryerBottom + DryerHeight + 0.03f, Front});
        generator.Anchor("steam_outlet", {-(NeckOuter + NeckInner) / 2, NeckTop(s) - 0.2f, Front});
    }
    return generator.At(0, s.supportHeight, 0);
}

}  // namespace Modeller
