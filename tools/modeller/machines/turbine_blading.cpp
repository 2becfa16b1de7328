#include "modeller/machines/turbine_blading.h"

#include <cmath>

#include "modeller/kit/lathe.h"
#include "modeller/kit/surface.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material DiaphragmPaint = Metal(0x8c959e);
constexpr float RowShare = 0.4f;  ///< Of a stage's length, taken along x by each row.
constexpr float Clearance = 0.04f;
constexpr int FewestBlades = 30, MostBlades = 100;
/// Of the shrouds and diaphragms, which the blades hide; their edges go unbevelled for the same
/// reason.
constexpr int RingSegments = 48;

float BladeLength(const StageRows& rows, int stage) {
    if (rows.stages <= 1) return rows.lastBlade;
    const float t = static_cast<float>(stage) / static_cast<float>(rows.stages - 1);
    return rows.firstBlade * std::pow(rows.lastBlade / rows.firstBlade, t);
}

float Pitch(const StageRows& rows) {
    return (rows.exhaust - rows.inlet) / static_cast<float>(std::max(rows.stages, 1));
}

/// The x of a row's middle: the vanes a quarter of the way through their stage, the blades three
/// quarters.
float RowX(const StageRows& rows, int stage, float share) {
    return rows.inlet + Pitch(rows) * (static_cast<float>(stage) + share);
}

/// Blades as close as a real row, but no fewer than a ring reads as one and no more than the
/// triangles allow.
int BladeCount(float inner, float outer, float chord) {
    constexpr float Spacing = 0.8f;
    const float around = Pi * (inner + outer) / (chord * Spacing);
    return std::clamp(static_cast<int>(around), FewestBlades, MostBlades);
}

/// The chord whose lean still fits the row's share of the stage.
float Chord(const StageRows& rows, float stagger) {
    return std::abs(Pitch(rows)) * RowShare / std::cos(glm::radians(stagger));
}

}  // namespace

Model BladeRing(float inner, float outer, float chord, int count, float rootStagger,
                float tipStagger, Material material) {
    Surface surface{material};
    const float thickness = std::max(chord * 0.12f, 0.008f);
    for (int blade = 0; blade < count; ++blade) {
        const float angle = 2 * Pi * static_cast<float>(blade) / static_cast<float>(count);
        const Vec3 radial{0, std::cos(angle), std::sin(angle)};
        const Vec3 around{0, -std::sin(angle), std::cos(angle)};
        // Four corners of the section at each end, root first.
        std::array<Vec3, 8> c{};
        for (int end = 0; end < 2; ++end) {
            const float stagger = glm::radians(end == 0 ? rootStagger : tipStagger);
            const float r = end == 0 ? inner : outer;
            const Vec3 along = std::cos(stagger) * Vec3{1, 0, 0} + std::sin(stagger) * around;
            const Vec3 across = -std::sin(stagger) * Vec3{1, 0, 0} + std::cos(stagger) * around;
            const Vec3 centre = r * radial;
            const Vec3 a = along * (chord / 2), t = across * (thickness / 2);
            c[end * 4 + 0] = centre - a - t;
            c[end * 4 + 1] = centre + a - t;
            c[end * 4 + 2] = centre + a + t;
            c[end * 4 + 3] = centre - a + t;
        }
        Vec3 middle{0};
        for (const Vec3& corner : c) middle += corner / 8.0f;
        const auto quad = [&](int a, int b, int d, int e) {
            const Vec3 centre = (c[a] + c[b] + c[d] + c[e]) / 4.0f;
            surface.Quad(c[a], c[b], c[d], c[e], centre - middle);
        };
        quad(0, 1, 2, 3);
        quad(4, 5, 6, 7);
        for (int side = 0; side < 4; ++side) {
            const int next = (side + 1) % 4;
            quad(side, next, next + 4, side + 4);
        }
    }
    return std::move(surface).Smoothed(0);
}

Model MovingBladeRows(const StageRows& rows) {
    constexpr float RootStagger = 35, TipStagger = 65;
    Model blades;
    for (int stage = 0; stage < rows.stages; ++stage) {
        const float length = BladeLength(rows, stage);
        // Rooted a little into the drum, so that no blade stands off it.
        const float inner = rows.drumRadius - 0.02f, outer = rows.drumRadius + length;
        const float chord = std::min(Chord(rows, RootStagger), std::max(length * 0.8f, 0.06f));
        const int count = BladeCount(inner, outer, chord);
        blades += BladeRing(inner, outer, chord, count, RootStagger, TipStagger, Stainless)
                      .At(RowX(rows, stage, 0.75f), 0, 0);
        // A shroud ties the tips of the short blades together.
        if (length < 0.5f) {
            const float width = std::abs(Pitch(rows)) * RowShare;
            blades += Tube(outer + 0.03f, outer - 0.01f, width, Steel, 0, RingSegments)
                          .TurnZ(-90)
                          .At(RowX(rows, stage, 0.75f) - width / 2, 0, 0);
        }
    }
    return blades;
}

Model FixedVaneRows(const StageRows& rows, float casingRadius) {
    constexpr float RootStagger = -50, TipStagger = -40;
    Model vanes;
    const float width = std::abs(Pitch(rows)) * RowShare;
    for (int stage = 0; stage < rows.stages; ++stage) {
        const float length = BladeLength(rows, stage);
        const float inner = rows.drumRadius + Clearance + 0.1f;
        const float outer = rows.drumRadius + length + Clearance + 0.04f;
        const float chord = std::min(Chord(rows, RootStagger), std::max(length * 0.8f, 0.06f));
        const float x = RowX(rows, stage, 0.25f);
        vanes += BladeRing(inner - 0.02f, outer + 0.02f, chord, BladeCount(inner, outer, chord),
                           RootStagger, TipStagger, Stainless)
                     .At(x, 0, 0);
        // The diaphragm's hub ring clears the drum; its rim holds the vanes in the casing.
        vanes += Tube(inner, rows.drumRadius + Clearance, width, DiaphragmPaint, 0, RingSegments)
                     .TurnZ(-90)
                     .At(x - width / 2, 0, 0);
        if (casingRadius > outer + 0.05f) {
            vanes += Tube(casingRadius, outer, width, DiaphragmPaint, 0, RingSegments)
                         .TurnZ(-90)
                         .At(x - width / 2, 0, 0);
        }
    }
    return vanes;
}

}  // namespace Modeller
