#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grab_interactor.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "game/assembly/game_controller.h"
#include "game/assembly/game_environment.h"
#include "game/assembly/game_model.h"
#include "game/assembly/game_model_piece.h"
#include "game/assembly/game_model_piece_follower.h"
#include "game/assembly/game_table.h"
#include "game/assembly/model_scene.h"
#include "game/core/scene_loader.h"
#include "game/level/moving_part.h"
#include "support/near.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Engine::Vec3;
using Game::GameModelPiece;

std::string ReadJourney(const std::string& name) {
    std::ifstream file{std::filesystem::path(ORVANTA_JOURNEYS) / name};
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : Engine::LoadedScenes().All()) names.push_back(scene->Name());
    return names;
}

Game::GameModel& Model(std::string_view id) {
    for (Game::GameModel* model : Engine::FindAll<Game::GameModel>(Engine::Include::Inactive)) {
        if (model->ModelId() == id) return *model;
    }
    throw std::runtime_error("no model " + std::string(id));
}

GameModelPiece& Piece(std::string_view name) {
    for (GameModelPiece* piece : Engine::FindAll<GameModelPiece>(Engine::Include::Inactive)) {
        if (piece->PieceId() == name) return *piece;
    }
    throw std::runtime_error("no piece " + std::string(name));
}

bool Grabbable(const GameModelPiece& piece) {
    return piece.GetObject().GetComponent<Engine::GrabInteractable>()->Enabled();
}

const Engine::Object* Named(const Engine::Object& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) return child.get();
        if (const Engine::Object* found = Named(*child, name)) return found;
    }
    return nullptr;
}

Game::GameEnvironment& Environment() { return *Engine::Find<Game::GameEnvironment>(); }

/// The dwell on the nacelle's sign, and a child's eyes at its bay once every piece has landed.
constexpr std::string_view StartNacelle = R"(until "SceneLoaded workshop_room"
input controllers
wait 1
aim right "Wind turbine nacelle"
press right trigger
wait 1.7
release right trigger
until "Model Scene [workshop_nacelle_running] loaded" 3
head -4.45 1.35 6.62 -35 35
wait 4
)";

struct Journey {
    const char* input;
    std::vector<const char*> finished;  ///< The machines that it puts together, in order.

    friend void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.input; }
};

class WorkshopJourney : public ::testing::TestWithParam<Journey> {};

// Each journey finishes its machines once each. The last one is revealed on the test stand, its
// pieces home, its tables sunk and switched off, and its running scene the only one loaded.
TEST_P(WorkshopJourney, FinishesEachMachineOnceAndRevealsTheLast) {
    const Journey& journey = GetParam();
    Visit visit{{.scene = "workshop_room"}};
    visit.Play(ReadJourney(std::string("workshop_") + journey.input + ".script"));

    EXPECT_EQ(visit.Count("ModelAssembled"), static_cast<int>(journey.finished.size()));
    for (const char* id : journey.finished) {
        EXPECT_EQ(visit.Count(std::string("Model Assembled: ") + id), 1) << id;
    }
    const std::string last = journey.finished.back();
    for (const GameModelPiece* piece : Model(last).Pieces()) {
        EXPECT_TRUE(piece->Placed()) << piece->PieceId();
    }
    for (const Game::GameTable* table : Engine::FindAll<Game::GameTable>()) {
        ADD_FAILURE() << table->GetObject().Name() << " still stands";
    }
    EXPECT_TRUE(Environment().ModelSceneOpened());
    ASSERT_NE(Environment().LoadedModelScene(), nullptr);
    EXPECT_TRUE(Environment().LoadedModelScene()->GetObject().ActiveInHierarchy());
    const std::vector<std::string> scenes = SceneNames();
    EXPECT_EQ(std::ranges::count(scenes, "workshop_" + last + "_running"), 1);
    EXPECT_EQ(std::ranges::count_if(
                  scenes, [](const std::string& name) { return name.ends_with("_running"); }),
              1);
}

INSTANTIATE_TEST_SUITE_P(WorkshopVisit, WorkshopJourney,
                         ::testing::Values(Journey{"controllers", {"nacelle", "reactor"}},
                                           Journey{"hands", {"francis"}}),
                         [](const auto& info) { return std::string(info.param.input); });

// Every machine has five to eight loose pieces of distinct names. A child standing at the bay
// takes each from a table and puts it home between 0.7 and 1.3 m above the floor, and each piece
// is small enough to hold; the tables stand apart and clear of the main table.
TEST(WorkshopVisit, EveryPieceRestsAndGoesHomeWithinAChildsReach) {
    Visit visit{{.scene = "workshop_room"}};
    visit.Play("until \"SceneLoaded workshop_room\"\nwait 0.1");
    const auto models = Engine::FindAll<Game::GameModel>(Engine::Include::Inactive);
    ASSERT_EQ(models.size(), 3u);
    const auto within = [](float y) { return y >= 0.7f && y <= 1.3f; };
    for (const Game::GameModel* model : models) {
        SCOPED_TRACE(model->ModelId());
        const auto pieces =
            model->GetObject().GetComponentsInChildren<GameModelPiece>(Engine::Include::Inactive);
        EXPECT_GE(pieces.size(), 5u);
        EXPECT_LE(pieces.size(), 8u);
        EXPECT_TRUE(within(model->GameTablePosition().y));
        std::set<std::string> names;
        for (const GameModelPiece* piece : pieces) {
            SCOPED_TRACE(piece->PieceId());
            EXPECT_TRUE(names.insert(piece->PieceId()).second) << "a name of its own";
            EXPECT_TRUE(within(piece->Target()->Position().y));
            EXPECT_TRUE(within(piece->decomposedWorldPosition.y));
            EXPECT_TRUE(within(piece->GameTablePosition().y));
            const Engine::Bounds bounds =
                piece->GetObject().GetComponent<Engine::BoxCollider>()->WorldBounds();
            const Vec3 size = bounds.Size();
            EXPECT_LE(std::max({size.x, size.y, size.z}), 0.85f) << "small enough to hold";
            const auto apart = [&](Vec3 other) {
                return glm::distance(Vec3{other.x, 0, other.z},
                                     piece->GameTablePosition() * Vec3{1, 0, 1});
            };
            EXPECT_GT(apart(model->GameTablePosition()), 0.75f) << "clear of the main table";
            for (const GameModelPiece* other : pieces) {
                if (other == piece) continue;
                EXPECT_GT(apart(other->GameTablePosition()), 0.55f);
            }
        }
    }
}

// A piece let go short of home flies back to its table and cannot be taken on the way; one
// brought within reach of home snaps in while the hand still holds it.
TEST(WorkshopVisit, APieceLetGoAwayFromHomeFliesBackAndOneHeldNearHomeSnaps) {
    Visit visit{{.scene = "workshop_room"}};
    visit.Play(StartNacelle);
    GameModelPiece& hub = Piece("Hub");
    ASSERT_TRUE(Grabbable(hub)) << "every piece has landed";
    const Vec3 resting = hub.decomposedWorldPosition;

    // Let go 0.3 m short of home, on the way to it.
    const Vec3 home = hub.Target()->Position();
    const Vec3 shortOfHome = home + glm::normalize(resting - home) * 0.3f;
    visit.Play(
        fmt::format("reach right \"Hub\"\npress right grip\n"
                    "reach right {} {} {}\nrelease right grip\nwait 0.1",
                    shortOfHome.x, shortOfHome.y, shortOfHome.z));
    EXPECT_FALSE(hub.Placed());
    EXPECT_FALSE(Grabbable(hub)) << "it cannot be taken while it flies";
    visit.Play("wait 1");
    EXPECT_THAT(hub.GetObject().Position(), Near(resting, 1e-3f));
    EXPECT_TRUE(Grabbable(hub));

    visit.Play("reach right \"Hub\"\npress right grip\nreach right \"Hub_Target\"");
    EXPECT_TRUE(hub.Placed()) << "it snaps with the grip still closed";
    EXPECT_THAT(hub.GetObject().Position(), Near(home, 1e-3f));
    visit.Play("release right grip\nwait 1.1");
    EXPECT_TRUE(hub.Placed()) << "and stays home when let go";
    EXPECT_EQ(visit.Count("ModelAssembled"), 0);
}

// Leaving the workshop leaves nothing of its game behind in the gallery, whether a piece is in
// hand or the machine's running scene is still on its way: no hand holds anything, though its grip
// may still be closed, and no piece, follower or running machine is left.
TEST(WorkshopVisit, LeavingMidGameLeavesNothingOfTheGame) {
    const std::vector<std::pair<const char*, std::function<void(Visit&)>>> cases{
        {"a piece in hand",
         [](Visit& visit) {
             visit.Play(StartNacelle);
             visit.Play("reach right \"Hub\"\npress right grip\nwait 0.1");
             EXPECT_TRUE(Piece("Hub").Selected());
             Game::SceneLoader::Instance()->LoadScene("gallery_room");
         }},
        // A game begun as the room is already being replaced, which its running scene outlasts.
        {"a game begun on the way out",
         [](Visit& visit) {
             visit.Play("until \"SceneLoaded workshop_room\"\nwait 0.1");
             Game::SceneLoader::Instance()->LoadScene("gallery_room:skipFadeIn");
             Engine::Find<Game::GameController>()->StartNewGame("nacelle");
         }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        Visit visit{{.scene = "workshop_room"}};
        leave(visit);
        visit.Play("until \"SceneLoaded gallery_room\"\nwait 1");
        EXPECT_TRUE(Engine::FindAll<GameModelPiece>(Engine::Include::Inactive).empty());
        EXPECT_TRUE(
            Engine::FindAll<Game::GameModelPieceFollower>(Engine::Include::Inactive).empty());
        const auto hands = Engine::FindAll<Engine::GrabInteractor>();
        EXPECT_EQ(hands.size(), 2u);
        for (const Engine::GrabInteractor* hand : hands) EXPECT_FALSE(hand->Selecting());
        for (const std::string& scene : SceneNames()) EXPECT_FALSE(scene.ends_with("_running"));
    }
}

// A game started again after its machine was finished starts clean: the run closes at once under
// the hood, which stands up again, and every piece flies out anew, unlocked.
TEST(WorkshopVisit, ASecondGameOfAFinishedMachineStartsClean) {
    Visit visit{{.scene = "workshop_room"}};
    visit.Play("until \"SceneLoaded workshop_room\"");
    const Engine::Object& hood = *Named(Engine::LoadedScenes().Active().Root(), "Test Stand Hood");
    const Vec3 up = hood.Position();
    std::string journey = ReadJourney("workshop_hands.script");
    // The room has loaded already.
    const std::size_t wait = journey.find("until \"SceneLoaded");
    journey.erase(wait, journey.find('\n', wait) - wait);
    visit.Play(journey);
    ASSERT_EQ(visit.Count("ModelAssembled"), 1);
    EXPECT_LT(hood.Position().y, up.y - 2) << "sunk for the run";

    visit.Play("aim right \"Francis turbine\"\npose right Point\nwait 1.7\npose right open");
    EXPECT_FALSE(Environment().ModelSceneOpened());
    EXPECT_THAT(hood.Position(), Near(up, 1e-3f));
    visit.Play("until \"Model Scene [workshop_francis_running] loaded\" 3\nwait 5");
    EXPECT_EQ(visit.Count("Model Scene [workshop_francis_running] loaded"), 2);
    ASSERT_NE(Environment().LoadedModelScene(), nullptr);
    EXPECT_FALSE(Environment().LoadedModelScene()->GetObject().ActiveSelf());
    const auto pieces = Model("francis").Pieces();
    EXPECT_EQ(pieces.size(), 8u);
    for (const GameModelPiece* piece : pieces) {
        EXPECT_FALSE(piece->Placed()) << piece->PieceId();
        EXPECT_TRUE(Grabbable(*piece)) << piece->PieceId();
        EXPECT_THAT(piece->GetObject().Position(), Near(piece->decomposedWorldPosition, 1e-3f));
    }
    EXPECT_EQ(visit.Count("ModelAssembled"), 1);
}

}  // namespace
}  // namespace Testing
