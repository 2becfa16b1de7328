#include "modeller/rooms/workshop_posters.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller::Workshop {

namespace {

constexpr float SheetWidth = 1.2f, SheetHeight = 1.5f, Border = 0.04f;
constexpr float FrameDepth = 0.02f, SheetDepth = 0.006f;
/// Each layer of ink stands this far in front of the one below it, so that none shares a plane.
constexpr float InkStep = 0.003f;

constexpr Material Sheet = Matte(0xf7f6f0);
constexpr Material FrameInk = Paint(0x39414a);
// Inks keep the palette's meanings: hot water red, cold water blue, steam pale, fuel yellow.
constexpr Material Outline = Matte(0x39414a);
constexpr Material Metal = Matte(0x9aa3ab);
constexpr Material PaleMetal = Matte(0xc9ced2);
constexpr Material Hot = Matte(0xdc3a2e);
constexpr Material Cold = Matte(0x2a76dd);
constexpr Material SteamInk = Matte(0xdfe6ec);
constexpr Material FuelInk = Matte(0xf7cf28);
constexpr Material Green = Matte(0x4f8a66);
constexpr Material Blue = Matte(0x3a6796);
constexpr Material CopperInk = Matte(0xd9834a);
constexpr Material Yellow = Matte(0xe9ac1f);
constexpr Material Ground = Matte(0x74a04e);
constexpr Material ConcreteInk = Matte(0xd8d4ca);
constexpr Material SodiumInk = Matte(0xf58220);
constexpr Material PlasmaInk = Matte(0xb968ff);
constexpr Material CutInk = Matte(0x1fb89a);

/// A flat shape on the sheet, `layer` inks up; the sheet's x runs -0.6..0.6 and y 0..1.5.
Model Ink(const std::vector<Vec2>& outline, Material ink, int layer) {
    const float front = FrameDepth + SheetDepth + InkStep * static_cast<float>(layer + 1);
    return Extrude(outline, InkStep + 0.0005f, ink, 0.0008f).At(0, Border, -front);
}

Model Rect(Vec2 center, Vec2 size, Material ink, int layer) {
    const Vec2 h = size / 2.0f;
    return Ink({{center.x - h.x, center.y - h.y},
                {center.x + h.x, center.y - h.y},
                {center.x + h.x, center.y + h.y},
                {center.x - h.x, center.y + h.y}},
               ink, layer);
}

/// A rectangle whose corners are rounded off by `radius`, as a vessel drawn in section.
Model Rounded(Vec2 center, Vec2 size, float radius, Material ink, int layer) {
    constexpr int Steps = 6;
    const Vec2 h = size / 2.0f - Vec2{radius};
    const std::vector<Vec2> corners{{h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}};
    std::vector<Vec2> outline;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        for (int i = 0; i <= Steps; ++i) {
            const float a = Radians(90.0f * (static_cast<float>(c) - 1) +
                                    90.0f * static_cast<float>(i) / Steps);
            outline.push_back(center + corners[c] + radius * Vec2{std::cos(a), std::sin(a)});
        }
    }
    return Ink(outline, ink, layer);
}

Model Disc(Vec2 center, float radius, Material ink, int layer) {
    constexpr int Steps = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i < Steps; ++i) {
        const float a = Radians(360.0f * static_cast<float>(i) / Steps);
        outline.push_back(center + radius * Vec2{std::cos(a), std::sin(a)});
    }
    return Ink(outline, ink, layer);
}

/// A bar from `a` to `b`, `width` wide, as a pipe or a shaft drawn in a diagram.
Model Line(Vec2 a, Vec2 b, float width, Material ink, int layer) {
    const Vec2 along = glm::normalize(b - a), side = Vec2{-along.y, along.x} * (width / 2);
    return Ink({a - side, a + side, b + side, b - side}, ink, layer);
}

/// A line along the points, its corners filled.
Model Path(const std::vector<Vec2>& points, float width, Material ink, int layer) {
    Model path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 along = glm::normalize(points[i + 1] - points[i]) * (width / 2);
        path += Line(points[i] - (i == 0 ? Vec2{0} : along), points[i + 1], width, ink, layer);
    }
    return path;
}

/// An arrowhead at `tip`, pointing along `direction`.
Model Arrow(Vec2 tip, Vec2 direction, float size, Material ink, int layer) {
    const Vec2 along = glm::normalize(direction) * size, side = Vec2{-along.y, along.x} * 0.6f;
    return Ink({tip, tip - along + side, tip - along - side}, ink, layer);
}

/// The framed sheet round a diagram, with a title band and lines of caption under it.
Model Poster(const Model& diagram, Material band) {
    Model poster = Box({SheetWidth + 2 * Border, SheetHeight + 2 * Border, FrameDepth}, FrameInk)
                       .At(0, 0, -FrameDepth / 2);
    poster += Box({SheetWidth, SheetHeight, SheetDepth + 0.001f}, Sheet, 0.002f)
                  .At(0, Border, -FrameDepth - SheetDepth / 2 + 0.0005f);
    poster += Rect({0, SheetHeight - 0.08f}, {SheetWidth - 0.1f, 0.1f}, band, 0);
    for (int k = 0; k < 3; ++k) {
        const float width = k == 2 ? 0.6f : 0.95f;
        poster += Rect({-0.475f + width / 2, 0.17f - 0.05f * static_cast<float>(k)},
                       {width, 0.018f}, PaleMetal, 0);
    }
    return poster + diagram;
}

/// A nacelle opened from the side: hub, main shaft, gearbox and generator on the bedplate.
Model NacelleInset(Vec2 at) {
    Model inset = Rounded(at, {0.42f, 0.2f}, 0.03f, PaleMetal, 0);
    inset += Rect(at + Vec2{0.02f, -0.07f}, {0.34f, 0.02f}, Metal, 1);
    inset += Disc(at + Vec2{-0.17f, 0.01f}, 0.035f, Outline, 1);
    inset += Line(at + Vec2{-0.17f, 0.01f}, at + Vec2{0.0f, 0.01f}, 0.014f, Metal, 1);
    inset += Rounded(at + Vec2{0.03f, 0.01f}, {0.08f, 0.09f}, 0.015f, Blue, 1);
    inset += Line(at + Vec2{0.07f, 0.03f}, at + Vec2{0.1f, 0.03f}, 0.008f, Metal, 1);
    inset += Rounded(at + Vec2{0.14f, 0.03f}, {0.08f, 0.07f}, 0.012f, Green, 1);
    return inset;
}

/// Half a disc, its straight edge across `center` and its round side toward `toward`.
Model HalfDisc(Vec2 center, float radius, Vec2 toward, Material ink, int layer) {
    constexpr int Steps = 16;
    const float start = std::atan2(toward.y, toward.x) - Radians(90);
    std::vector<Vec2> outline;
    for (int i = 0; i <= Steps; ++i) {
        const float a = start + Radians(180.0f * static_cast<float>(i) / Steps);
        outline.push_back(center + radius * Vec2{std::cos(a), std::sin(a)});
    }
    return Ink(outline, ink, layer);
}

}  // namespace

Model WindTurbinePoster() {
    constexpr Vec2 Hub{-0.12f, 0.95f};
    constexpr float BladeLength = 0.4f;
    Model diagram = Rect({0, 0.25f}, {1.05f, 0.03f}, Ground, 0);
    diagram += Ink({{Hub.x - 0.045f, 0.265f},
                    {Hub.x + 0.045f, 0.265f},
                    {Hub.x + 0.02f, Hub.y},
                    {Hub.x - 0.02f, Hub.y}},
                   Metal, 0);
    for (int k = 0; k < 3; ++k) {
        const float a = Radians(90.0f + 120.0f * static_cast<float>(k));
        const Vec2 along{std::cos(a), std::sin(a)}, side{-along.y, along.x};
        diagram += Ink({Hub + side * 0.025f, Hub + along * BladeLength + side * 0.012f,
                        Hub + along * BladeLength - side * 0.004f, Hub - side * 0.02f},
                       Outline, 1);
    }
    diagram += Disc(Hub, 0.045f, Metal, 2);
    diagram += NacelleInset({0.3f, 0.45f});
    // The wind, coming in from the left.
    for (int k = 0; k < 3; ++k) {
        const float y = 0.92f + 0.14f * static_cast<float>(k);
        diagram += Line({-0.57f, y}, {-0.46f, y}, 0.012f, Cold, 0);
        diagram += Arrow({-0.42f, y}, {1, 0}, 0.04f, Cold, 0);
    }
    return Poster(diagram, Ground);
}

Model FrancisPoster() {
    Model diagram = Rect({0, 0.5f}, {0.95f, 0.5f}, ConcreteInk, 0);
    // The generator: stator round the copper rotor, and the shaft down to the runner.
    diagram += Rect({0, 1.05f}, {0.6f, 0.24f}, Green, 0);
    diagram += Rect({0, 1.05f}, {0.36f, 0.17f}, CopperInk, 1);
    diagram += Line({0, 0.5f}, {0, 1.2f}, 0.035f, Metal, 2);
    // The spiral case in section, narrowing as it goes round, the gates and the runner.
    diagram += Disc({-0.3f, 0.55f}, 0.1f, Cold, 1);
    diagram += Disc({0.28f, 0.55f}, 0.07f, Cold, 1);
    for (const float side : {-1.0f, 1.0f})
        diagram += Rect({side * 0.17f, 0.55f}, {0.02f, 0.09f}, Yellow, 1);
    diagram += Ink({{-0.13f, 0.6f}, {0.13f, 0.6f}, {0.08f, 0.47f}, {-0.08f, 0.47f}}, Metal, 2);
    // The draft tube, widening down to the tailrace.
    diagram += Ink({{-0.07f, 0.47f}, {0.07f, 0.47f}, {0.22f, 0.26f}, {-0.22f, 0.26f}}, Cold, 1);
    diagram += Arrow({-0.42f, 0.55f}, {1, 0}, 0.05f, Outline, 2);
    diagram += Line({-0.57f, 0.55f}, {-0.45f, 0.55f}, 0.015f, Outline, 2);
    diagram += Arrow({0, 0.3f}, {0, -1}, 0.05f, Outline, 2);
    return Poster(diagram, Blue);
}

Model ReactorPoster() {
    // The vessel with its fuel and rods, and the steam generator beside it.
    Model diagram = Rounded({-0.36f, 0.72f}, {0.2f, 0.52f}, 0.08f, Metal, 0);
    diagram += Rect({-0.36f, 0.64f}, {0.12f, 0.2f}, FuelInk, 1);
    for (int k = -1; k <= 1; ++k) {
        const float x = -0.36f + 0.035f * static_cast<float>(k);
        diagram += Line({x, 0.7f}, {x, 1.05f}, 0.01f, Outline, 2);
    }
    diagram += Rounded({-0.02f, 0.82f}, {0.16f, 0.6f}, 0.07f, Metal, 0);
    // The hot leg over, and the cold leg back through its pump.
    diagram += Line({-0.27f, 0.84f}, {-0.09f, 0.84f}, 0.03f, Hot, 0);
    diagram +=
        Path({{-0.02f, 0.53f}, {-0.02f, 0.4f}, {-0.36f, 0.4f}, {-0.36f, 0.47f}}, 0.03f, Cold, 0);
    diagram += Disc({-0.19f, 0.4f}, 0.04f, Outline, 1);
    diagram += Path({{-0.06f, 0.6f}, {-0.02f, 1.0f}, {0.02f, 0.6f}}, 0.012f, Hot, 1);
    // Steam to the turbine and its generator; the condenser gives the water back.
    diagram +=
        Path({{-0.02f, 1.11f}, {-0.02f, 1.2f}, {0.26f, 1.2f}, {0.26f, 1.06f}}, 0.034f, Outline, 0);
    diagram +=
        Path({{-0.02f, 1.11f}, {-0.02f, 1.2f}, {0.26f, 1.2f}, {0.26f, 1.06f}}, 0.018f, SteamInk, 1);
    diagram += Ink({{0.2f, 0.97f}, {0.2f, 1.05f}, {0.42f, 1.1f}, {0.42f, 0.92f}}, Metal, 0);
    diagram += Rect({0.5f, 1.01f}, {0.12f, 0.15f}, Green, 0);
    diagram += Rect({0.31f, 0.78f}, {0.24f, 0.12f}, PaleMetal, 0);
    diagram += Line({0.31f, 0.92f}, {0.31f, 0.84f}, 0.02f, SteamInk, 0);
    diagram += Path({{0.31f, 0.72f}, {0.31f, 0.62f}, {0.06f, 0.62f}}, 0.025f, Cold, 0);
    return Poster(diagram, Hot);
}

Model GeneratorPoster() {
    constexpr Vec2 Middle{-0.12f, 0.78f}, Lamp{0.36f, 1.08f};
    // The stator's iron ring with a coil on each side, and the magnet that turns within.
    Model diagram = Disc(Middle, 0.3f, Green, 0);
    diagram += Disc(Middle, 0.2f, Sheet, 1);
    for (const float side : {-1.0f, 1.0f})
        diagram += Rect(Middle + Vec2{0, side * 0.25f}, {0.22f, 0.09f}, CopperInk, 2);
    diagram += HalfDisc(Middle, 0.15f, {0, 1}, Hot, 2);
    diagram += HalfDisc(Middle, 0.15f, {0, -1}, Cold, 2);
    diagram += Disc(Middle, 0.025f, Outline, 3);
    // Its turn, shown by arrows round the ring.
    for (const float degrees : {20.0f, 200.0f}) {
        const float a = Radians(degrees);
        const Vec2 at = Middle + 0.36f * Vec2{std::cos(a), std::sin(a)};
        diagram += Arrow(at, {-std::sin(a), std::cos(a)}, 0.05f, Outline, 0);
    }
    // The wires from the upper coil to a lamp that lights.
    diagram += Path(
        {Middle + Vec2{-0.06f, 0.3f}, Middle + Vec2{-0.06f, 0.42f}, Lamp + Vec2{-0.03f, 0.02f}},
        0.012f, Outline, 0);
    diagram +=
        Path({Middle + Vec2{0.06f, 0.3f}, Middle + Vec2{0.06f, 0.36f}, Lamp + Vec2{0.03f, -0.06f}},
             0.012f, Outline, 0);
    diagram += Disc(Lamp + Vec2{0, 0.07f}, 0.07f, FuelInk, 1);
    diagram += Rect(Lamp + Vec2{0, -0.03f}, {0.06f, 0.06f}, Metal, 1);
    for (int k = 0; k < 5; ++k) {
        const float a = Radians(10.0f + 40.0f * static_cast<float>(k));
        const Vec2 ray{std::cos(a), std::sin(a)};
        diagram += Line(Lamp + Vec2{0, 0.07f} + ray * 0.1f, Lamp + Vec2{0, 0.07f} + ray * 0.16f,
                        0.012f, Yellow, 1);
    }
    return Poster(diagram, Green);
}

Model ColourKeyPoster() {
    // Outlined where the colour is pale, so that it shows on the sheet.
    const std::array<std::pair<Material, bool>, 7> colours{{{Hot, false},
                                                            {Cold, false},
                                                            {SteamInk, true},
                                                            {FuelInk, false},
                                                            {SodiumInk, false},
                                                            {PlasmaInk, false},
                                                            {CutInk, false}}};
    Model diagram;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const float y = 1.24f - 0.14f * static_cast<float>(k);
        const auto [ink, pale] = colours.at(k);
        if (pale) diagram += Rounded({-0.36f, y}, {0.2f, 0.1f}, 0.02f, Outline, 0);
        diagram += Rounded({-0.36f, y}, {pale ? 0.18f : 0.2f, pale ? 0.08f : 0.1f}, 0.02f, ink, 1);
        const float width = 0.3f + 0.08f * static_cast<float>((k * 5) % 4);
        diagram += Rect({-0.18f + width / 2, y}, {width, 0.025f}, Metal, 0);
    }
    return Poster(diagram, CutInk);
}

}  // namespace Modeller::Workshop
