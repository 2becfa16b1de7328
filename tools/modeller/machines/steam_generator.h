#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A vertical U-tube steam generator of a pressurised-water plant. The reactor's water comes in
/// through the hot half of the divided channel head at the bottom, climbs the U-tubes, turns and
/// comes down them into the cold half; the feedwater ring pours the secondary water into the
/// downcomer, it boils among the tubes, and the separators and dryers above take the water out
/// of the steam before it leaves at the top. Metres.
struct SteamGeneratorShape {
    float lowerRadius = 1.72f;  ///< Outside the shell round the tube bundle.
    float upperRadius = 2.25f;  ///< Outside the steam drum above it.
    float wall = 0.09f;
    float tubeSheetTop =
        2.32f;  ///< The channel head's bowl is as deep as the lower shell's radius.
    float coneBottom = 11.8f, coneTop = 13.3f;
    float drumTop = 18.5f;  ///< Where the top head begins.
    float headDepth = 1.6f;
    float supportHeight = 1.5f;  ///< Of the four columns under the channel head.
    /// Its front half (z < 0) taken away to show the inside; closed, it is the shell alone.
    bool cutOpen = true;
    float tubePitch = 0.12f;
    int tubeSides = 8;
};

/// Standing on its columns' feet at the origin, its axis along y. The channel head's nozzles
/// lie in the plane z = 0, the hot leg's inlet toward -x and the cold leg's outlet toward +x,
/// their bores open at "primary_inlet" and "primary_outlet"; the steam leaves upward, at
/// "steam_outlet_end", and the feedwater nozzle points at yaw 60 degrees, its flange at
/// "feedwater_inlet". The U-tubes stand in
/// rows of constant z from z = 0 back, so that the cut shows them whole. Anchors:
/// "steam_generator" on the shell toward -x; cut open, "channel_head", "tube_sheet", "u_tubes",
/// "feedwater_ring", "separators", "dryers" and "steam_outlet" on the faces that the cut opens.
Model SteamGenerator(const SteamGeneratorShape& shape);

/// The height of the shell's top, its steam nozzle's rim, above the columns' feet.
float SteamGeneratorHeight(const SteamGeneratorShape& shape);

}  // namespace Modeller
