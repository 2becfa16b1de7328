/*
 * Defines the shared materials as compile-time constants. Matte, Paint and Metal choose the
 * shading class, and a chained Solid, Glowing or Clear then returns an altered copy. Each of those
 * three also sets solidColor, so a cut through such a material shows its own colour, while the
 * plain ones take the signal colour.
 */
#pragma once

#include "modeller/model/material.h"

/// The colours that all exhibits share, so that one colour means one thing everywhere.
namespace Modeller {

// The three helpers fill the fields by position and leave alpha at 1 and solidColor false, so they
// depend on the order of the fields in Material.
constexpr Material Matte(int rgb) { return {rgb, Shading::Matte}; }
constexpr Material Paint(int rgb) { return {rgb, Shading::Paint}; }
constexpr Material Metal(int rgb) { return {rgb, Shading::Metal}; }

// Colours with a meaning.
inline constexpr Material CutFace = Paint(0x1fb89a);
// Solid keeps hot water red where a cut goes through it, so the meaning of the colour survives.
inline constexpr Material HotWater = Paint(0xdc3a2e).Solid();
inline constexpr Material ColdWater = Paint(0x2a76dd).Solid();
inline constexpr Material Steam = Paint(0xf7f9fb).Solid();
inline constexpr Material Sodium = Paint(0xf58220).Solid();
inline constexpr Material Fuel = Paint(0xf7cf28).Solid();
// Glowing replaces the shading class, so only the colour given to Paint remains.
inline constexpr Material Plasma = Paint(0xb968ff).Glowing();

// Metals.
inline constexpr Material Steel = Metal(0xb4bcc4);
inline constexpr Material Stainless = Metal(0xdde2e6);
inline constexpr Material DarkSteel = Metal(0x68717c);
// Cut copper and brass stay recognisable, whereas the steels above show the signal colour.
inline constexpr Material Copper = Metal(0xd9834a).Solid();
inline constexpr Material Brass = Metal(0xd6b35c).Solid();

// Paints.
inline constexpr Material WhitePaint = Paint(0xe9ebea);
inline constexpr Material GreyPaint = Paint(0x9aa3ab);
inline constexpr Material DarkPaint = Paint(0x39414a);
inline constexpr Material BluePaint = Paint(0x3a6796);
inline constexpr Material GreenPaint = Paint(0x4f8a66);
inline constexpr Material RedPaint = Paint(0xb53c32);
inline constexpr Material SafetyYellow = Paint(0xe9ac1f);
inline constexpr Material Porcelain = Paint(0x8a4a32);
inline constexpr Material WindowPane = Paint(0x41627e);
inline constexpr Material Rubber = Matte(0x26282b);

// Building and ground.
inline constexpr Material Concrete = Matte(0xc4c1b8);
inline constexpr Material DarkConcrete = Matte(0x8f8d88);
inline constexpr Material Plaster = Matte(0xe8e3d6);
inline constexpr Material RoofTile = Matte(0xa9523a);
inline constexpr Material Wood = Matte(0xa67c4e).Solid();
inline constexpr Material Asphalt = Matte(0x55585d);
inline constexpr Material Gravel = Matte(0xaaa59a);
inline constexpr Material Grass = Matte(0x74a04e);
inline constexpr Material Foliage = Matte(0x46793b);
inline constexpr Material Sand = Matte(0xd9c595).Solid();
inline constexpr Material Soil = Matte(0x76573c).Solid();
inline constexpr Material Rock = Matte(0x87817b).Solid();

// Light and clear things.
inline constexpr Material OpenWater = Paint(0x3680ad).Solid();
// Clear changes the class to Shading::Glass, the one whose alpha is read: 0.5 here, and 0.25 for
// the more transparent Glass.
inline constexpr Material ClearWater = Paint(0x3c96dc).Clear(0.5f);
inline constexpr Material Glass = Paint(0xcde6f2).Clear(0.25f);
inline constexpr Material Lamplight = Paint(0xfff6dc).Glowing();

}  // namespace Modeller
