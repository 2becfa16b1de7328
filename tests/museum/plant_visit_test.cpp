/*
 * Opens each plant in English and in Czech and checks what a visitor needs there on arrival. One
 * parameterised test takes a scene label and a locale, starts the program directly in that scene
 * and gives it a second to settle. It then inspects the flags, the way back and the visitor's
 * position.
 */
#include <tuple>

#include "engine/interaction/teleport_target.h"
#include "engine/scene/find.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_config.h"
#include "game/level/location_target.h"
#include "game/level/scene_load_teleport.h"
#include "game/player/player.h"
#include "support/near.h"
#include "support/visit.h"

namespace Testing {
namespace {

class EachPlant : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

// Each plant opens from its cooked files with the visitor at its start, every flag labelled from
// its data in either locale, and the marked way back to the gallery.
TEST_P(EachPlant, OpensAtItsStartWithLabelledFlagsAndTheWayBack) {
    const auto [label, locale] = GetParam();
    Visit visit{{.scene = label, .locale = locale}};
    visit.Play("until \"SceneLoaded\"\nwait 1");

    // Inactive flags are included, so one that is hidden on arrival is still checked.
    const auto flags = Engine::FindAll<Game::Flag3D>(Engine::Include::Inactive);
    EXPECT_GE(flags.size(), 5u);
    for (const Game::Flag3D* flag : flags) {
        ASSERT_NE(flag->Config(), nullptr);
        EXPECT_FALSE(flag->Config()->Label().empty());
        EXPECT_NE(flag->Config()->Label().front(), '[') << flag->Config()->Label();
    }

    const auto ways = Engine::FindAll<Game::SceneLoadTeleport>();
    // This has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways.front()->sceneName, "gallery_room");
    EXPECT_NE(ways.front()->GetObject().GetComponent<Engine::TeleportTarget>(), nullptr);

    const Game::LocationTarget* start = nullptr;
    for (const Game::LocationTarget* location : Engine::FindAll<Game::LocationTarget>()) {
        // If several locations are marked as the start, the last one found is used.
        if (location->levelStartLocation) start = location;
    }
    ASSERT_NE(start, nullptr);
    EXPECT_GE(Engine::FindAll<Game::LocationTarget>().size(), 3u);
    EXPECT_THAT(Game::Player::Instance()->Tranforms().Feet().Position(),
                Near(start->GetObject().Position(), 0.05f));
}

// Ten plants in two locales give twenty cases.
INSTANTIATE_TEST_SUITE_P(
    PlantVisit, EachPlant,
    ::testing::Combine(::testing::Values("pwr_npp", "pwr_reactor", "bwr_reactor", "sf_reactor",
                                         "smr_reactor", "tokamak_reactor", "hydro_powerplant",
                                         "solar_tower", "marine_current_turbine", "wind_turbine"),
                       ::testing::Values("en", "cs")),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, which these labels satisfy:
        // the first case becomes pwr_npp_en.
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
    });

}  // namespace
}  // namespace Testing
