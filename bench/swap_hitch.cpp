#include <algorithm>
#include <stdexcept>

#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/table_menu.h"
#include "measurement.h"
#include "museum_run.h"

namespace Bench {
namespace {

constexpr int WarmUpFrames = 2 * 72;
/// The old model's scale-out, the new scene's load and the new model's growth, with room over.
constexpr int SwapFrames = 4 * 72;

/// The first menu that offers a model besides the one it shows.
Game::TableMenu& MenuWithAChoice() {
    for (Game::TableMenu* menu : Engine::FindAll<Game::TableMenu>()) {
        if (menu->Configs().size() > 1) return *menu;
    }
    throw std::runtime_error("no table offers a second model");
}

/// The longest frame while a table swaps its model for another, as if its button were chosen,
/// with loads that finish as they would in a headset.
double MeasureSwapHitch() {
    MuseumRun run{MuseumRun::Loads::AsHeadset};
    run.FillTables();
    run.Step(WarmUpFrames);
    Game::TableMenu& menu = MenuWithAChoice();
    const auto other = std::ranges::find_if(menu.Configs(), [&menu](const auto& config) {
        return config.SceneName != menu.DefaultModelName();
    });
    menu.SelectButton(other->SceneName, true);
    std::vector<double> frames;
    for (int frame = 0; frame < SwapFrames; ++frame) frames.push_back(run.TimedStep());
    const Game::GalleryTable* table = menu.GalleryTable();
    if (!table->LoadedGalleryModel() ||
        table->LoadedGalleryModel()->GetObject().GetScene().Name() != other->SceneName) {
        throw std::runtime_error("the table did not take its new model");
    }
    return *std::ranges::max_element(frames);
}

const Measurement entry{"swap_hitch_ms", MeasureSwapHitch};

}  // namespace
}  // namespace Bench
