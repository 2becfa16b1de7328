#include <tuple>

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/interaction/teleport_target.h"
#include "engine/navigation/inside_solid.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/core/scenes_list.h"
#include "game/flags/flag3d_config.h"
#include "game/gallery/table_menu.h"
#include "game/gallery/table_menu_button.h"
#include "game/level/location_target.h"
#include "game/level/scene_load_teleport.h"
#include "game/player/player.h"
#include "game/robot/robot_character.h"
#include "support/near.h"
#include "support/visit.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/scene_data.h"

namespace Testing {
namespace {

using ::testing::IsEmpty;

/// A key that the string table lacks shows as itself in brackets.
bool Bracketed(std::string_view text) {
    return text.empty() || (text.front() == '[' && text.find(']') != std::string_view::npos);
}

/// Every label's text in the loaded scenes that is in brackets.
std::vector<std::string> BracketedLabels() {
    std::vector<std::string> found;
    for (const Engine::Label* label : Engine::FindAll<Engine::Label>()) {
        if (!label->Text().empty() && Bracketed(label->Text())) found.push_back(label->Text());
    }
    return found;
}

/// The scene that a request names, less its parameters.
std::string RequestedScene(const std::string& request) {
    return request.substr(0, request.find(':'));
}

Game::TableMenu* MenuWithButton(const std::string& sceneName) {
    for (Game::TableMenu* menu : Engine::FindAll<Game::TableMenu>()) {
        for (const auto& button : menu->Buttons()) {
            if (button->SceneName() == sceneName) return menu;
        }
    }
    return nullptr;
}

/// The flags of one scene: each labelled in the run's locale, each information flag with its
/// spoken clip, each scene flag leading to a scene that exists and each model flag to a model of
/// `table`'s menu. Gives how many there are.
int ExpectFlagsThatReadSpeakAndLead(const std::string& sceneName,
                                    const Game::TableMenu* table = nullptr) {
    int flags = 0;
    for (const Game::Flag3DConfig* flag : Engine::FindAll<Game::Flag3DConfig>()) {
        if (flag->GetObject().GetScene().Name() != sceneName) continue;
        const std::string id = sceneName + " " + flag->LabelId();
        ++flags;
        EXPECT_FALSE(Bracketed(flag->Label())) << id << ": " << flag->Label();
        if (flag->IsSceneFlag()) {
            EXPECT_TRUE(
                Engine::Use<Engine::Catalogue>().HasScene(RequestedScene(flag->SceneName())))
                << id << " leads to " << flag->SceneName();
        } else if (flag->IsModelFlag()) {
            EXPECT_TRUE(table && MenuWithButton(flag->ModelName()) == table)
                << id << " switches to " << flag->ModelName();
        } else {
            EXPECT_NE(flag->RobotAudio(), nullptr) << id << " has no clip";
        }
    }
    return flags;
}

/// The collision of the loaded scenes, in the world.
std::vector<Engine::NavTriangle> Solids() {
    std::vector<Engine::NavTriangle> solids;
    for (const Engine::MeshCollider* collider : Engine::FindAll<Engine::MeshCollider>()) {
        if (!collider->mesh) continue;
        const Engine::Mat4& toWorld = collider->GetObject().WorldMatrix();
        const auto world = [&](Engine::Vec3 point) {
            return Engine::Vec3{toWorld * Engine::Vec4{point, 1}};
        };
        for (const auto& [a, b, c] : collider->mesh->Triangles())
            solids.push_back({world(a), world(b), world(c)});
    }
    return solids;
}

/// Each location is on the floor that the teleport lands on, with room above it to stand in.
void ExpectLocationsOnOpenFloor(const std::string& label) {
    const std::vector<Engine::NavTriangle> solids = Solids();
    const auto locations = Engine::FindAll<Game::LocationTarget>();
    EXPECT_GE(locations.size(), 3u) << label;
    for (const Game::LocationTarget* location : locations) {
        const std::string id = label + " " + location->GetObject().Name();
        const Engine::Vec3 at = location->GetObject().Position();
        const std::optional<Engine::Vec3> floor = Engine::Navigation::SamplePosition(at, 0.5f);
        ASSERT_TRUE(floor.has_value()) << id << " is off the walkable floor";
        // The navigation mesh follows the floor within its own rounding.
        EXPECT_NEAR(floor->y, at.y, 0.5f) << id;
        for (const float height : {0.3f, 1.6f}) {
            EXPECT_FALSE(Engine::IsInsideSolid(at + Engine::Vec3{0, height, 0}, solids, solids))
                << id << " is inside a solid " << height << " m up";
        }
    }
}

class EveryExhibit : public ::testing::TestWithParam<std::tuple<std::string_view, const char*>> {
protected:
    std::string label{std::get<0>(GetParam())};
    const char* locale = std::get<1>(GetParam());
};

// From the gallery: its table's menu offers the model, whose flags read, speak and lead on.
TEST_P(EveryExhibit, StandsOnItsTableInTheGallery) {
    Visit visit{{.locale = locale}};
    visit.Play("until \"Scene [gallery_room] loaded\" 10\nwait 1");
    const std::string small = label + "_small";
    Game::TableMenu* table = MenuWithButton(small);
    ASSERT_NE(table, nullptr) << label << " is on no table's menu";
    table->OpenModel(small, 0);
    visit.Play(fmt::format("until \"Scene [{}] loaded\" 10\nwait 1", small));
    EXPECT_GE(ExpectFlagsThatReadSpeakAndLead(small, table), 1);
    EXPECT_THAT(BracketedLabels(), IsEmpty());
}

// At full size: the visitor at the start, the robot, the locations on open floor and the marked
// way back to the gallery.
TEST_P(EveryExhibit, OpensAtFullSizeWithTheRobotAndOpenFloor) {
    Visit visit{{.scene = label, .locale = locale}};
    visit.Play("until \"SceneLoaded\"\nwait 1");
    EXPECT_GE(ExpectFlagsThatReadSpeakAndLead(label), 5);
    ExpectLocationsOnOpenFloor(label);
    const Game::LocationTarget* start = nullptr;
    for (const Game::LocationTarget* location : Engine::FindAll<Game::LocationTarget>()) {
        if (location->levelStartLocation) start = location;
    }
    ASSERT_NE(start, nullptr);
    EXPECT_THAT(Game::Player::Instance()->Tranforms().Feet().Position(),
                Near(start->GetObject().Position(), 0.05f));
    EXPECT_EQ(Engine::FindAll<Robot::RobotCharacter>().size(), 1u);
    const auto ways = Engine::FindAll<Game::SceneLoadTeleport>();
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways.front()->sceneName, "gallery_room");
    EXPECT_NE(ways.front()->GetObject().GetComponent<Engine::TeleportTarget>(), nullptr);
    EXPECT_THAT(BracketedLabels(), IsEmpty());
}

// In the viewer: flags labelled from the scene's data, both loops and the camera tour.
TEST_P(EveryExhibit, OpensInTheViewerWithItsFlagsLoopsAndTour) {
    Visit visit{{.viewer = label, .locale = locale}};
    visit.Play(fmt::format("until \"SceneLoaded {}\"\nwait 1", label));
    const auto flags = Viewer::FlagsManager::Instance()->Flags();
    ASSERT_TRUE(flags.has_value());
    EXPECT_GE(flags->size(), 5u);
    for (const auto& flag : *flags) {
        const std::string& text = flag->GetFlagJson().label;
        EXPECT_FALSE(Bracketed(text) || text.starts_with("[ID")) << flag->GetFlagJson().id;
    }
    const Viewer::SceneAnimationsManager* animations = Viewer::SceneAnimationsManager::Instance();
    ASSERT_NE(animations, nullptr);
    EXPECT_NE(animations->defaultAnimationAnimated.Get(), nullptr);
    EXPECT_NE(animations->defaultAnimationStatic.Get(), nullptr);
    ASSERT_NE(animations->SelectedAnimation(), nullptr) << "no camera tour";
    EXPECT_THAT(BracketedLabels(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ExhibitTour, EveryExhibit,
                         ::testing::Combine(::testing::ValuesIn(Game::ScenesList::Scenes),
                                            ::testing::Values("en", "cs")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });

}  // namespace
}  // namespace Testing
