#include <fstream>
#include <ranges>

#include "app/folders.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/table_menu.h"
#include "game/player/player.h"
#include "support/near.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Engine::Vec3;

/// The model scene that each table shows, by its menu's id; "" for an empty table.
std::map<std::string, std::string> TableModels() {
    std::map<std::string, std::string> shown;
    for (const Game::TableMenu* menu : Engine::FindAll<Game::TableMenu>()) {
        const Game::GalleryModel* model = menu->GalleryTable()->LoadedGalleryModel();
        shown[menu->TableMenuId()] = model ? model->GetObject().GetScene().Name() : "";
    }
    return shown;
}

std::string ReadJourney(const std::string& name) {
    std::ifstream file{std::filesystem::path(ORVANTA_JOURNEYS) / name};
    return {std::istreambuf_iterator<char>(file), {}};
}

class MainRoad : public ::testing::TestWithParam<const char*> {};

// The journey ends back in the gallery, at the table it left, with every model it chose: the
// plant again on its own table, the closed table empty, and the others as they first were.
TEST_P(MainRoad, EndsInTheGalleryWithTheRememberedSpotAndModels) {
    Visit visit;
    visit.Play(ReadJourney(std::string("gallery_") + GetParam() + ".script"));
    const std::map<std::string, std::string> shown = TableModels();
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.at("pwr"), "pwr_npp_small");
    EXPECT_EQ(shown.at("bwr"), "");
    EXPECT_EQ(shown.at("land"), "wind_turbine_small");
    EXPECT_EQ(std::ranges::count(shown | std::views::values, ""), 1);
    const Vec3 feet = Game::Player::Instance()->Tranforms().Feet().Position();
    EXPECT_THAT(feet, Near(Vec3{-7.2f, 0, -3.6f}, 0.05f)) << "the spot in front of the table";
}

INSTANTIATE_TEST_SUITE_P(GalleryVisit, MainRoad, ::testing::Values("controllers", "hands"));

/// The cooked content, with the settings of a headset that can show only a few models.
class LimitedHeadsetContent {
public:
    LimitedHeadsetContent() {
        const std::filesystem::path cooked = Orvanta::ContentFolder({});
        for (const auto& entry : std::filesystem::directory_iterator(cooked)) {
            if (entry.path().filename() != "resources")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          Path() / entry.path().filename());
        }
        std::filesystem::create_directory(Path() / "resources");
        for (const auto& entry : std::filesystem::directory_iterator(cooked / "resources")) {
            if (entry.path().filename() != "settings.json")
                std::filesystem::create_symlink(entry.path(),
                                                Path() / "resources" / entry.path().filename());
        }
        std::ifstream settings{cooked / "resources/settings.json"};
        std::string text{std::istreambuf_iterator<char>(settings), {}};
        const auto at = text.find("\"headsetType\"");
        text.replace(at, text.find_first_of(",}", at) - at, "\"headsetType\": 9");
        std::ofstream{Path() / "resources/settings.json"} << text;
    }

    std::filesystem::path Path() const { return folder.Path(); }

private:
    TemporaryFolder folder;
};

// A fingertip's press on a table's button chooses its model: its load ends within 1.5 s of the
// pointing pose, where the laser that the pose lights could not have chosen it before 1.7 s.
TEST(GalleryVisit, AFingerPressesATableButton) {
    Visit visit;
    visit.Play(
        "until \"SceneLoaded gallery_room\"\n"
        "input hands\n"
        "until \"Scene [wind_turbine_small] loaded\" 10\n"
        "head -7.2 1.6 1.4 270 30\n"
        "wait 1\n"
        "pose right Point\n"
        "reach right \"TableMenuButton [pwr_reactor_small]\"\n"
        "until \"Scene [pwr_reactor_small] loaded\" 1\n");
    EXPECT_EQ(TableModels().at("pwr"), "pwr_reactor_small");
}

TEST(GalleryVisit, TheLimitedHeadsetFillsOnlyTwoTables) {
    const LimitedHeadsetContent content;
    Visit visit{{.contentFolder = content.Path()}};
    visit.Play("until \"SceneLoaded gallery_room\"\nwait 10");
    const std::map<std::string, std::string> shown = TableModels();
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(std::ranges::count(shown | std::views::values, ""), 7);
    EXPECT_EQ(shown.at("pwr"), "pwr_npp_small");
    EXPECT_EQ(shown.at("bwr"), "bwr_reactor_small");
}

}  // namespace
}  // namespace Testing
