#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// One cylinder of a steam turbine: its casing and the stages inside. A double-flow cylinder takes
/// its steam in the middle and sends half of it each way, so its blades grow from the middle out
/// toward both ends; a single-flow one takes it at its front (-x) end. Metres.
struct TurbineCylinderShape {
    float length = 6;           ///< Of the casing along the shaft.
    float casingRadius = 1.4f;  ///< Outside, at its widest.
    float drumRadius = 0.45f;   ///< Of the rotor between the blade rows.
    float firstBlade = 0.08f;   ///< Length of the first stage's blades...
    float lastBlade = 0.3f;     ///< ...and of the last, toward the exhaust.
    int stages = 6;             ///< In each flow.
    bool doubleFlow = true;
};

/// A turbine set's cylinders on one shaft on a concrete foundation deck: high-pressure, then any
/// intermediate-pressure, then low-pressure cylinders, with bearing pedestals between them, the
/// stop and control valves beside the high-pressure cylinder, the crossover pipes over the top,
/// and under each low-pressure cylinder its condenser. Metres.
struct SteamTurbineShape {
    float axisHeight = 3.6f;  ///< Of the shaft above the deck's top.
    TurbineCylinderShape highPressure{};
    int intermediateCylinders = 0;
    TurbineCylinderShape intermediatePressure{7, 2.0f, 0.6f, 0.15f, 0.45f, 6, true};
    int lowPressureCylinders = 3;
    TurbineCylinderShape lowPressure{8, 3.3f, 0.8f, 0.2f, 1.3f, 5, true};
    int valvesPerSide = 2;  ///< Stop-and-control valve pairs on each side of the high-pressure one.
    /// Moisture separator-reheaters: horizontal vessels behind the set that the high-pressure
    /// exhaust passes through on its way to the low-pressure cylinders. None sends it straight on
    /// (or, with intermediate cylinders, out through a reheat line and back: see the nodes).
    int reheaters = 2;
    float deckHeight =
        9;  ///< Of the deck's top above the basement floor, where the condensers stand.
    bool cutAway = true;  ///< Takes the front upper quarter off every casing, to show the stages.
};

/// The front bearing pedestal stands at the origin on the deck's top, the shaft runs along +x at
/// `axisHeight`, and the set faces -z. The rotor with all its blades is one moving part,
/// "turbine_rotor", to spin about x. Still anchors stand on the parts: "high_pressure",
/// "intermediate_pressure" (with intermediate cylinders), "low_pressure" (the first), "blades" and
/// "fixed_vanes" (at the first low-pressure cylinder's last stage), "valves", "bearing",
/// "crossover", "reheater" (with reheaters), "condenser", "foundation"; and the ends of the lines
/// that a plant runs on beyond the set: "main_steam_in" (below the valves), "cold_reheat_out" and
/// "hot_reheat_in" (without reheaters but with intermediate cylinders), "shaft_end" (the coupling
/// to the generator, at x = SteamTurbineLength).
Model SteamTurbine(const SteamTurbineShape& shape);

/// From the front pedestal to the coupling at the shaft's far end.
float SteamTurbineLength(const SteamTurbineShape& shape);

/// The z of the deck's front and back edges. Along x it runs from -0.8 to the coupling's plane,
/// where a generator's deck can carry on.
Vec2 SteamTurbineDeckEdges(const SteamTurbineShape& shape);

}  // namespace Modeller
