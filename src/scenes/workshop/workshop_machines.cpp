/*
 * Holds the workshop's machines as one constant table, from which the room builds its bays and
 * each running scene takes its model, motions and scale. The ids and node names are keys: text
 * keys, scene labels and bay nodes are composed from them, so changing one here means changing its
 * counterparts in the models and texts.
 */
#include "scenes/workshop/workshop_machines.h"

namespace Scenes {
namespace {

using Motion = Game::MovingPart::Motion;
using Engine::Vec3;

// The nacelle's rotor, main shaft and coupling turn about x, in each node's own space.
constexpr Vec3 AlongTrain{1, 0, 0};
// The Francis string turns about y, and the reactor's rods slide along it.
constexpr Vec3 Upright{0, 1, 0};

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep
// references into it. The language makes that first call safe from several threads.
const std::vector<MachinePlan>& WorkshopMachines() {
    // A `running` row gives node, motion, axis, amount and period. The hub's 360 degrees in 4 s
    // are 15 turns a minute; the coupling's 0.25 s makes 240, 16 times as fast. The rods' 0.012 to
    // either side is 24 mm from end to end. A running node need not be a piece: `drive_rods` is
    // not in the reactor's list.
    static const std::vector<MachinePlan> machines{
        {.id = "nacelle",
         .model = "props/workshop_nacelle.glb",
         .pieces = {{"hub", "Hub"},
                    {"main_shaft", "Main Shaft"},
                    {"gearbox", "Gearbox"},
                    {"coupling", "Brake and Coupling"},
                    {"generator", "Generator"},
                    {"cover", "Nacelle Cover"}},
         // The rotor turns slowly, and the gearbox makes the fast shaft turn many times faster.
         .running = {{"hub", Motion::Spin, AlongTrain, 360, 4},
                     {"main_shaft", Motion::Spin, AlongTrain, 360, 4},
                     {"coupling", Motion::Spin, AlongTrain, 360, 0.25f}},
         .runningScale = 1.5f},
        {.id = "francis",
         .model = "props/workshop_francis.glb",
         .pieces = {{"spiral_case", "Spiral Case"},
                    {"wicket_gates", "Wicket Gates"},
                    {"runner", "Runner"},
                    {"head_cover", "Head Cover"},
                    {"turbine_shaft", "Turbine Shaft"},
                    {"stator", "Stator"},
                    {"rotor", "Rotor"},
                    {"exciter", "Exciter"}},
         // Runner, shaft, rotor and exciter are one turning string.
         .running = {{"runner", Motion::Spin, Upright, -360, 1.5f},
                     {"turbine_shaft", Motion::Spin, Upright, -360, 1.5f},
                     {"rotor", Motion::Spin, Upright, -360, 1.5f},
                     {"exciter", Motion::Spin, Upright, -360, 1.5f}},
         .runningScale = 1.7f},
        {.id = "reactor",
         .model = "props/workshop_reactor.glb",
         .pieces = {{"vessel", "Reactor Vessel"},
                    {"core_barrel", "Core Barrel"},
                    {"fuel", "Fuel"},
                    {"upper_internals", "Upper Internals"},
                    {"closure_head", "Closure Head"},
                    {"rod_drives", "Rod Drives"}},
         // Nothing turns in a reactor's vessel: its drives step the control rods in and out.
         .running = {{"drive_rods", Motion::Slide, Upright, 0.012f, 6}},
         .runningScale = 2.15f},
    };
    return machines;
}

}  // namespace Scenes
