#include <algorithm>
#include <optional>

#include "engine/assets/catalogue.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "game/assembly/game_controller.h"
#include "game/level/location_target.h"
#include "measurement.h"
#include "museum_run.h"
#include "scenes/gallery/gallery_plan.h"
#include "scenes/workshop/workshop_machines.h"
#include "scenes/workshop/workshop_room_scene.h"

namespace Bench {
namespace {

/// One eye of a headset, 100 degrees across both ways.
constexpr Engine::FieldOfView EyeField{-1.19f, 1.19f, -1.19f, 1.19f};
constexpr float EyeHeight = 1.6f;
constexpr int Directions = 4;
/// Long enough for a plant's flags to show.
constexpr int SettlingFrames = 72;

/// The dearest view in draw calls and the dearest in triangles, each on its own.
Engine::RenderStats WorstViewHere(Engine::RenderStats worst) {
    auto& renderer = Engine::Use<Engine::Renderer>();
    for (const Game::LocationTarget* location : Engine::FindAll<Game::LocationTarget>()) {
        const Engine::Vec3 eye = location->GetObject().Position() + Engine::Vec3{0, EyeHeight, 0};
        for (int direction = 0; direction < Directions; ++direction) {
            const Engine::View view{{eye, Engine::Yaw(90.0f * static_cast<float>(direction))},
                                    EyeField};
            const Engine::RenderStats stats = renderer.Measure(view);
            worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
            worst.triangles = std::max(worst.triangles, stats.triangles);
        }
    }
    return worst;
}

/// Over every location of the workshop during each of its games, with every piece on its table.
Engine::RenderStats WorstWorkshopView(MuseumRun& run, Engine::RenderStats worst) {
    constexpr int GameFrames = 6 * 72;
    Engine::Use<Engine::Catalogue>().OpenSceneNow(Scenes::WorkshopRoomLabel);
    run.Step(SettlingFrames);
    for (const Scenes::MachinePlan& machine : Scenes::WorkshopMachines()) {
        Engine::Find<Game::GameController>()->StartNewGame(machine.id);
        run.Step(GameFrames);
        worst = WorstViewHere(worst);
    }
    return worst;
}

/// Over every location of the gallery, with a model on each table, of every plant and of the
/// workshop.
const Engine::RenderStats& WorstView() {
    static const Engine::RenderStats worst = [] {
        MuseumRun run;
        run.FillTables();
        Engine::RenderStats found = WorstViewHere({});
        for (const Scenes::GalleryTablePlan& table : Scenes::GalleryPlan::Load().tables) {
            for (const std::string& label : table.exhibits) {
                Engine::Use<Engine::Catalogue>().OpenSceneNow(label);
                run.Step(SettlingFrames);
                found = WorstViewHere(found);
            }
        }
        return WorstWorkshopView(run, found);
    }();
    return worst;
}

const Measurement drawCalls{"worst_draw_calls", [] { return double(WorstView().drawCalls); }};
const Measurement triangles{"worst_triangles", [] { return double(WorstView().triangles); }};

}  // namespace
}  // namespace Bench
