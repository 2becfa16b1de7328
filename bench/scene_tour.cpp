/*
 * Lists the scenes a visitor can enter, loads one by its label and reads the process's memory from
 * the kernel. EveryPlace gathers the labels from the gallery plan and the fixed rooms, and each
 * can be handed to LoadAsAVisitor, which steps the run until the loader is idle and then checks
 * which scene is active.
 */
#include "scene_tour.h"

#include <fstream>
#include <stdexcept>

#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "game/core/scene_loader.h"
#include "museum_run.h"
#include "scenes/gallery/gallery_plan.h"
#include "scenes/gallery/gallery_room_scene.h"
#include "scenes/lab/lab_scene.h"
#include "scenes/workshop/workshop_room_scene.h"

namespace Bench {
namespace {

constexpr double LongestLoad = 30;

/// A field of /proc/self/status, in kibibytes.
double StatusKiB(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        // std::stod skips the leading blanks and stops at the unit, so "VmRSS:   2048 kB" gives
        // 2048, which ResidentMiB turns into 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    }
    throw std::runtime_error("no " + std::string(field) + " in /proc/self/status");
}

}  // namespace

std::vector<std::string> EveryPlace() {
    std::vector<std::string> labels{std::string(Scenes::GalleryRoomLabel)};
    for (const Scenes::GalleryTablePlan& table : Scenes::GalleryPlan::Load().tables) {
        labels.insert(labels.end(), table.exhibits.begin(), table.exhibits.end());
    }
    labels.emplace_back(Scenes::WorkshopRoomLabel);
    labels.emplace_back(Scenes::LabSceneLabel);
    return labels;
}

void LoadAsAVisitor(MuseumRun& run, const std::string& label) {
    Game::SceneLoader* loader = Game::SceneLoader::Instance();
    if (!loader) throw std::runtime_error("there is no scene loader");
    loader->LoadScene(label);
    run.StepUntil([loader] { return !loader->Loading(); }, LongestLoad, label + " did not load");
    // An idle loader only means that the attempt is over; the active scene's name tells whether it
    // worked.
    if (Engine::LoadedScenes().Active().Name() != label) {
        throw std::runtime_error(label + " failed to load");
    }
}

double ResidentMiB() { return StatusKiB("VmRSS:") / 1024; }
double PeakResidentMiB() { return StatusKiB("VmHWM:") / 1024; }

}  // namespace Bench
