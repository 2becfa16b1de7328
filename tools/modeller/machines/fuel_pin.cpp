/*
 * Builds fuel rods standing on y, either closed or opened for a look inside, and the wire wound
 * round them. Both rods stack their zones from the top of the bottom plug upward, with a running
 * height that each zone moves on. The zones' lengths are not checked against the space between the
 * plugs, so the caller has to keep their sum within length - 2 * plug.
 */
#include "modeller/machines/fuel_pin.h"

#include <algorithm>
#include <cmath>

#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {
namespace {

/// Zirconium alloy: a dull, light metal.
constexpr Material Cladding = Metal(0xc9ccc8);

Model Plugs(const FuelPinShape& s) {
    Model plugs = Lathe(
        {{0, 0}, {s.radius * 0.6f, 0}, {s.radius, s.plug * 0.4f}, {s.radius, s.plug}, {0, s.plug}},
        Cladding, s.segments);
    plugs += Lathe({{0, s.length - s.plug},
                    {s.radius, s.length - s.plug},
                    {s.radius, s.length - s.plug * 0.4f},
                    {s.radius * 0.6f, s.length},
                    {0, s.length}},
                   Cladding, s.segments);
    return plugs;
}

float ZonesTop(const FuelPinShape& s) {
    float top = s.plug;
    for (const FuelPinZone& zone : s.zones) top += zone.length;
    return top;
}

/// A coil spring from `bottom` to `top`, wound of wire inside the cladding.
Model Spring(const FuelPinShape& s, float bottom, float top) {
    constexpr int StepsPerTurn = 10;
    const float coil = s.radius - s.cladding - s.gap * 2 - s.radius * 0.12f;
    const float pitch = s.radius * 0.8f;
    // Rounded down to whole steps, while the heights below are stretched so that the last point
    // still lands on `top`. The space has to hold at least one step, a tenth of the pitch, since
    // the heights are divided by this count.
    const int steps = static_cast<int>((top - bottom) / pitch * StepsPerTurn);
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / StepsPerTurn;
        path.push_back({coil * std::cos(angle),
                        bottom + (top - bottom) * static_cast<float>(i) / static_cast<float>(steps),
                        coil * std::sin(angle)});
    }
    return Pipe(path, s.radius * 0.1f, Stainless, 6);
}

}  // namespace

Model FuelPin(const FuelPinShape& s) {
    const float inner = s.radius - s.cladding;
    Model pin = Tube(s.radius, inner, s.length - 2 * s.plug, Cladding, s.bevel, s.segments)
                    .At(0, s.plug, 0);
    pin += Plugs(s);
    float at = s.plug;
    for (const FuelPinZone& zone : s.zones) {
        // Each column stops short of the next, so that no two faces lie on one another.
        pin += Cylinder(inner - s.gap, zone.length - s.gap, zone.material, s.bevel, s.segments)
                   .At(0, at + s.gap / 2, 0);
        at += zone.length;
    }
    return pin;
}

Model OpenedFuelPin(const FuelPinShape& s, float pelletLength, float openFrom, float openTo) {
    const float inner = s.radius - s.cladding;
    Region front = HalfSpace({0, 0, 0}, {0, 0, -1});
    // Planes added to a region narrow it, so what is cut away lies toward -z and also between
    // openFrom and openTo.
    for (const Engine::Plane& plane : HalfSpace({0, openFrom, 0}, {0, 1, 0}))
        front.push_back(plane);
    for (const Engine::Plane& plane : HalfSpace({0, openTo, 0}, {0, -1, 0})) front.push_back(plane);
    // Turned by half a segment, so that the cut meets no edge of the tube end-on.
    Model pin = Tube(s.radius, inner, s.length - 2 * s.plug, Cladding, -1, s.segments)
                    .TurnY(180.0f / static_cast<float>(s.segments))
                    .At(0, s.plug, 0)
                    .Cut(front);
    // Added after the cut, so the plugs stay whole however far the opening reaches.
    pin += Plugs(s);
    // Below and above the opening the columns are whole; within it, each pellet shows alone,
    // a short cylinder with chamfered edges.
    const float pellet = inner - s.gap;
    // The calls below may pass an empty or reversed span, as when a zone ends before the opening
    // starts; the length test drops those, along with slivers too thin to show.
    const auto column = [&](float from, float to, Material material) {
        if (to - from > 2 * s.gap)
            pin += Cylinder(pellet, to - from - s.gap, material, -1, s.segments)
                       .At(0, from + s.gap / 2, 0);
    };
    float at = s.plug;
    for (const FuelPinZone& zone : s.zones) {
        const float end = at + zone.length;
        column(at, std::min(end, openFrom), zone.material);
        // Pellets start afresh at each zone, so none straddles two materials, and the last is cut
        // short to fit: an opening from 0.5 to 0.53 with pellets of 0.012 shows two whole ones and
        // one of 0.006. pelletLength has to be positive for the loop to end.
        for (float from = std::max(at, openFrom); from < std::min(end, openTo);
             from += pelletLength)
            column(from, std::min({from + pelletLength, end, openTo}), zone.material);
        column(std::max(at, openTo), end, zone.material);
        at = end;
    }
    const float plenum = ZonesTop(s);
    // The spring fills the whole plenum, not just the opened stretch, with a gap left at both
    // ends.
    if (openTo > plenum) pin += Spring(s, plenum + s.gap, s.length - s.plug - s.gap);
    return pin;
}

Model WireWrap(const FuelPinShape& s, float wireRadius, float lead, float from, float to,
               float phase) {
    constexpr int StepsPerTurn = 8;
    const float coil = s.radius + wireRadius;
    const int steps = std::max(1, static_cast<int>((to - from) / lead * StepsPerTurn));
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Taken from the true number of turns rather than from the step count, so rounding the
        // steps down does not alter the lead. Phase 0 starts toward +z, 90 toward +x.
        const float angle = Radians(phase) + 2 * Pi * (to - from) / lead * t;
        path.push_back({coil * std::sin(angle), from + (to - from) * t, coil * std::cos(angle)});
    }
    return Pipe(path, wireRadius, Stainless, 4);
}

}  // namespace Modeller
