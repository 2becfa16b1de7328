#include "modeller/machines/integral_reactor_module.h"

#include <cmath>
#include <tuple>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/pressure_shell.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

using Shape = IntegralReactorModuleShape;

constexpr float ContainmentWall = 0.1f, ContainmentHead = 1.3f;
constexpr float VesselWall = 0.12f, VesselHead = 0.9f;
constexpr float VesselBottom = 1.6f, VesselTop = 19.8f;

// Heights in the reactor vessel, above the containment's bottom.
constexpr float CorePlate = 2.7f, FuelBottom = 2.8f, FuelHeight = 2.0f;
constexpr float BarrelTop = 5.6f, RiserBottom = 6.3f, RiserTop = 16.0f;
constexpr float CoilBottom = 9.6f, CoilTop = 15.3f;
constexpr float FeedHeight = 9.3f, SteamHeight = 15.65f;
constexpr float Baffle = 16.4f, SteamSpace = 17.6f;
constexpr float DriveTop = 22.2f;

// Radii.
constexpr float CoreRadius = 0.8f, AssemblyPitch = 0.215f;
constexpr float BarrelOuter = 0.98f, RiserOuter = 0.62f, Sheet = 0.05f;
constexpr float FirstCoil = 0.76f, CoilStep = 0.13f, CoilTube = 0.022f, CoilPitch = 0.24f;
constexpr float DrivePitch = 0.26f;
constexpr float LineYaws[] = {250, 290};

float VesselInner(const Shape& s) { return s.vesselRadius - VesselWall; }

Model Bar(float radius, float bottom, float top, Material material, int sides = 10) {
    return Lathe({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, material, sides);
}

Vec3 Around(float yaw, float radius, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

Model Containment(const Shape& s) {
    const float r = s.containmentRadius;
    Model containment = PressureShell(r, ContainmentWall, s.height, ContainmentHead, Steel);
    // Its flanges: where the lower shell meets the upper, and where the top head comes off.
    for (const float at : {9.9f, s.height - ContainmentHead - 0.45f})
        containment += Tube(r + 0.22f, r - 0.05f, 0.4f, Steel).At(0, at, 0);
    // The skirt it stands on in its bay, and the lifting lugs at the top.
    containment += Tube(1.75f, 1.62f, 0.75f, DarkSteel);
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        containment +=
            Box({0.12f, 0.7f, 0.5f}, DarkSteel).At(0, s.height - 0.55f, 0.9f).TurnY(yaw + 30);
    }
    containment.Anchor("containment", Around(200, r + 0.02f, 6.5f));
    return containment;
}

Model Vessel(const Shape& s) {
    const float rv = s.vesselRadius;
    Model vessel = PressureShell(rv, VesselWall, VesselTop - VesselBottom, VesselHead, DarkSteel)
                       .At(0, VesselBottom, 0);
    vessel += Tube(rv + 0.18f, rv - 0.05f, 0.45f, DarkSteel).At(0, 12.6f, 0);  // its flange
    // Its skirt rests on the containment's bottom head.
    constexpr float Skirt = 1.1f;
    const float foot =
        PressureShellFloor(s.containmentRadius, ContainmentWall, ContainmentHead, Skirt);
    const float head =
        VesselBottom + VesselHead - VesselHead * std::sqrt(1 - (Skirt / rv) * (Skirt / rv));
    vessel += Tube(Skirt, Skirt - 0.08f, head - foot + 0.1f, DarkSteel).At(0, foot - 0.05f, 0);
    vessel.Anchor("reactor_vessel", {0, 7.5f, -rv + 0.06f});
    return vessel;
}

Model CoreAndRiser(const Shape& s) {
    const float inner = VesselInner(s);
    Model core = Cylinder(BarrelOuter - Sheet, 0.12f, Steel).At(0, CorePlate - 0.12f, 0);
    const Model assembly =
        Box({AssemblyPitch - 0.012f, FuelHeight, AssemblyPitch - 0.012f}, Fuel, 0.01f);
    for (int i = -3; i <= 3; ++i) {
        for (int k = -3; k <= 3; ++k) {
            const Vec2 at{static_cast<float>(i) * AssemblyPitch,
                          static_cast<float>(k) * AssemblyPitch};
            if (glm::length(at) + AssemblyPitch * 0.7f > CoreRadius + 0.1f) continue;
            core += assembly.At(at.x, FuelBottom, at.y);
        }
    }
    core.Anchor("core", {0.3f, FuelBottom + FuelHeight * 0.6f, 0});
    // The barrel round the core narrows into the riser, which carries the heated water up.
    core += Tube(BarrelOuter, BarrelOuter - Sheet, BarrelTop - CorePlate + 0.2f, Steel)
                .At(0, CorePlate - 0.2f, 0);
    core += Lathe({{BarrelOuter - Sheet, BarrelTop},
                   {BarrelOuter, BarrelTop},
                   {RiserOuter, RiserBottom},
                   {RiserOuter - Sheet, RiserBottom},
                   {BarrelOuter - Sheet, BarrelTop}},
                  Steel);
    core +=
        Tube(RiserOuter, RiserOuter - Sheet, RiserTop - RiserBottom, Steel).At(0, RiserBottom, 0);
    core +=
        Cylinder(RiserOuter - Sheet - 0.01f, RiserTop - FuelBottom - FuelHeight - 0.3f, HotWater)
            .At(0, FuelBottom + FuelHeight + 0.3f, 0);
    core.Anchor("riser", {RiserOuter, 11.0f, 0});
    // Cooled water sinks between the barrel and the vessel wall, back to the bottom of the core.
    core += Tube(inner - 0.01f, BarrelOuter + 0.02f, CoilBottom - CorePlate - 0.3f, ColdWater)
                .At(0, CorePlate, 0);
    // The control rods' drive shafts run down the riser to the core.
    for (int i = -1; i <= 2; ++i) {
        for (int k = -1; k <= 2; ++k) {
            const float x = (static_cast<float>(i) - 0.5f) * DrivePitch;
            const float z = (static_cast<float>(k) - 0.5f) * DrivePitch;
            core +=
                Bar(0.025f, FuelBottom + FuelHeight, VesselTop - 0.3f, Stainless, 6).At(x, 0, z);
        }
    }
    return core;
}

/// The steam generator: layers of tubes coiled round the riser. Feedwater enters at the bottom
/// and leaves the top as steam, so the tubes are drawn from blue to white.
Model SteamGenerator(const Shape& s) {
    Model generator;
    const auto colour = [](Vec3 p) {
        const float share = std::clamp((p.y - CoilBottom) / (CoilTop - CoilBottom), 0.0f, 1.0f);
        return ColdWater.Mix(Steam, share);
    };
    for (int layer = 0; layer < s.coils; ++layer) {
        const float radius = FirstCoil + CoilStep * static_cast<float>(layer);
        // Neighbouring layers coil the opposite way, as in the real bundle.
        const float turn = layer % 2 == 0 ? 1.0f : -1.0f;
        constexpr int PerTurn = 16;
        std::vector<Vec3> helix;
        const int steps = static_cast<int>((CoilTop - CoilBottom) / CoilPitch * PerTurn);
        for (int i = 0; i <= steps; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(steps);
            const float yaw =
                turn * 360.0f * static_cast<float>(i) / PerTurn + 37.0f * static_cast<float>(layer);
            helix.push_back(Around(yaw, radius, CoilBottom + (CoilTop - CoilBottom) * share));
        }
        generator += Pipe(helix, CoilTube, ColdWater, 6).Painted(colour);
    }
    // Support columns between the layers.
    for (int column = 0; column < 8; ++column) {
        generator +=
            Box({0.04f, CoilTop - CoilBottom + 0.3f,
                 FirstCoil + CoilStep * static_cast<float>(s.coils) - 0.7f},
                Steel, 0.005f)
                .At(0, CoilBottom - 0.15f,
                    (0.7f + FirstCoil + CoilStep * static_cast<float>(s.coils)) / 2 - 0.06f)
                .TurnY(22.5f + 45 * static_cast<float>(column));
    }
    generator.Anchor("steam_generator", {FirstCoil + CoilStep * 2, 12.4f, 0});
    // Plena where the tubes start and end, on the vessel's wall, and the lines out of it.
    const float outside = s.containmentRadius + 0.6f;
    for (const float yaw : LineYaws) {
        for (const auto& [height, radius, water, name] :
             {std::tuple{FeedHeight, 0.1f, ColdWater, "feedwater_end"},
              std::tuple{SteamHeight, 0.15f, Steam, "main_steam_end"}}) {
            generator += Box({0.5f, 0.35f, 0.3f}, DarkSteel)
                             .At(0, height - 0.17f, s.vesselRadius - 0.05f)
                             .TurnY(yaw);
            generator += Pipe({Around(yaw, s.vesselRadius, height), Around(yaw, outside, height)},
                              radius, water, 16);
            generator += Cylinder(0.26f, 0.5f, Stainless)
                             .AlongZ()
                             .At(0, height, s.containmentRadius - 0.1f)
                             .TurnY(yaw);
            generator.Anchor(name, Around(yaw, outside, height));
        }
    }
    generator.Anchor("feedwater",
                     Around(LineYaws[0], s.containmentRadius + 0.35f, FeedHeight + 0.3f));
    generator.Anchor("main_steam",
                     Around(LineYaws[0], s.containmentRadius + 0.35f, SteamHeight + 0.35f));
    return generator;
}

/// In the vessel's head: water below, a steam bubble above, and the heaters that keep it boiling
/// and so hold the pressure; a baffle plate keeps it apart from the water below.
Model Pressuriser(const Shape& s) {
    const float inner = VesselInner(s);
    Model pressuriser = Cylinder(inner - 0.01f, 0.1f, Steel).At(0, Baffle, 0);
    pressuriser +=
        Cylinder(inner - 0.02f, SteamSpace - Baffle - 0.1f, HotWater).At(0, Baffle + 0.1f, 0);
    // The steam fills the head above the water's surface.
    const float headStart = VesselTop - VesselHead;
    std::vector<Vec2> bubble{
        {0, SteamSpace}, {inner - 0.02f, SteamSpace}, {inner - 0.02f, headStart}};
    constexpr int Steps = 10;
    for (int i = 1; i <= Steps; ++i) {
        const float t = Radians(90.0f * static_cast<float>(i) / Steps);
        // The last point lies on the axis exactly, so that the top closes without slivers.
        bubble.push_back({i == Steps ? 0 : (inner - 0.02f) * std::cos(t),
                          headStart + (VesselHead - VesselWall - 0.02f) * std::sin(t)});
    }
    pressuriser += Lathe(bubble, Steam);
    Model heater = Bar(0.03f, Baffle + 0.1f, SteamSpace - 0.15f, Copper, 6);
    pressuriser += Radial(heater.At(0, 0, inner - 0.25f), 16);
    pressuriser.Anchor("pressuriser", {0.8f, SteamSpace + 0.4f, 0});
    return pressuriser;
}

/// The drives stand on the vessel's head inside the containment's top, each moving one rod
/// cluster through its shaft.
Model RodDrives(const Shape& s) {
    Model drives;
    for (int i = -1; i <= 2; ++i) {
        for (int k = -1; k <= 2; ++k) {
            const float x = (static_cast<float>(i) - 0.5f) * DrivePitch;
            const float z = (static_cast<float>(k) - 0.5f) * DrivePitch;
            const float d = std::hypot(x, z) / s.vesselRadius;
            const float head = VesselTop - VesselHead + VesselHead * std::sqrt(1 - d * d);
            Model drive = Bar(0.07f, head - 0.1f, DriveTop, Stainless, 10);
            drive += Bar(0.12f, 20.6f, 21.4f, BluePaint, 10);
            drive += Bar(0.09f, DriveTop - 0.05f, DriveTop + 0.1f, DarkSteel, 10);
            drives += drive.At(x, 0, z);
        }
    }
    drives.Anchor("control_rod_drives", {0.3f, 21.0f, 0});
    return drives;
}

}  // namespace

Model IntegralReactorModule(const IntegralReactorModuleShape& shape) {
    Model module = Containment(shape) + Vessel(shape) + CoreAndRiser(shape);
    module += SteamGenerator(shape) + Pressuriser(shape) + RodDrives(shape);
    return module;
}

}  // namespace Modeller
