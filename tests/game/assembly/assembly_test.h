/*
 * Builds a room with the assembly game wired up in code and gives the tests the moves of a player
 * in it. The constructor registers the turbine's scene, listens for the assembled event, builds
 * the room, puts a grabber in each hand and takes one step, so a test begins with a running room
 * and no game. A test then starts a game, lets the clock run until the pieces have landed, and
 * carries them home with Take, Drop and PutHome. The places that the builders give to pieces and
 * tables are the ones that Resting and TablePlace return to the tests, so the two must change
 * together.
 */
#pragma once

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grab_interactor.h"
#include "engine/interaction/grabbable.h"
#include "engine/physics/collider.h"
#include "engine/timeline/director.h"
#include "engine/ui/rect_transform.h"
#include "game/assembly/game_audio_controller.h"
#include "game/assembly/game_controller.h"
#include "game/assembly/game_environment.h"
#include "game/assembly/game_model.h"
#include "game/assembly/game_model_button.h"
#include "game/assembly/game_model_piece.h"
#include "game/assembly/game_model_piece_follower.h"
#include "game/assembly/game_table.h"
#include "game/assembly/game_table_area.h"
#include "game/assembly/model_scene.h"
#include "game/events/event_manager.h"
#include "game/interaction/laser_pointer.h"
#include "support/user_test.h"

namespace Testing {

using namespace Game;

/// A room with the game: the model "turbine" of three loose pieces on a fixed base, whose scene
/// "turbine_hall" holds its `ModelScene`, and the model "dam" of one piece and no scene. Both hands
/// hold controllers that grab.
class AssemblyTest : public UserTest {
protected:
    // The position in this list is the index that Piece, Resting and TablePlace take. The fixed
    // base is left out, as it never flies out or gets a table.
    static constexpr std::array PieceNames{"Blade", "Hub", "Mast"};
    static constexpr Vec3 ModelPlace{0, 1, 1};
    static constexpr Vec3 MainTablePlace{0, 0.5f, 1};
    /// From the start of a game until every piece of the turbine has landed.
    static constexpr float AllLanded = 2.0f + 2 * 0.15f + 1.5f + 0.05f;

    AssemblyTest() {
        auto& catalogue = Use<Catalogue>();
        catalogue.AddLightScene(
            "turbine_hall", [](Object& root) { root.AddChild("Hall").AddComponent<ModelScene>(); });
        // `heard` is both the subscriber and the holder of the count. Events with another id pass
        // without being counted.
        EventManager::Invoked.Subscribe(&heard, [this](std::string_view id, const EventData&) {
            if (id == GameModel::ModelAssembledEvent) ++heard.assembled;
        });
        CreateObject("Room", [this](Object& root) { BuildRoom(root); });
        for (const HandSide side : BothHands) ForHand<GrabInteractor>(side);
        Step();
    }

    GameController& Controller() const { return *controller; }
    GameModel& Turbine() const { return *turbine; }
    GameTableArea& Area() const { return *area; }
    GameEnvironment& Environment() const { return *environment; }

    // Finds the piece by its name under the turbine at each call. An index outside 0 to 2 throws
    // from at().
    GameModelPiece& Piece(int index) const {
        return *Turbine()
                    .GetObject()
                    .FindChild(PieceNames.at(index))
                    ->GetComponent<GameModelPiece>();
    }
    static Vec3 Home(const GameModelPiece& piece) { return piece.Target()->Position(); }
    // The pieces rest in a row 0.8 apart: index 0 at x = -0.8, 1 at 0 and 2 at 0.8, all at height
    // 1.2.
    static Vec3 Resting(int index) { return {0.8f * static_cast<float>(index - 1), 1.2f, 0.3f}; }
    // Must stay the same offset that AddPiece uses for gameTablePosition, or the table checks
    // compare against the wrong place.
    static Vec3 TablePlace(int index) { return Resting(index) - Vec3{0, 0.5f, 0}; }
    static bool Grabbable(const GameModelPiece& piece) {
        return piece.GetObject().GetComponent<GrabInteractable>()->Enabled();
    }
    // True only when the interactive graphics are on and the static ones off. False therefore does
    // not prove that the static ones are showing.
    static bool ShowsInteractive(const GameModelPiece& piece) {
        return piece.InteractiveGraphics()->ActiveSelf() && !piece.StaticGraphics()->ActiveSelf();
    }

    /// Starts the turbine's game and lets every piece land.
    void StartTurbine() {
        Controller().StartNewGame("turbine");
        Wait(AllLanded);
    }

    /// Reaches the piece with that hand and closes it.
    void Take(HandSide side, const GameModelPiece& piece) {
        // Aims at where the piece is now, so the piece should have landed and be grabbable before
        // this is called.
        Reach(side, piece.GetObject().Position());
        Button(side, ControllerButton::Grip, true);
    }
    void Drop(HandSide side) { Button(side, ControllerButton::Grip, false); }
    /// Takes the piece in the right hand and carries it home, where it snaps.
    void PutHome(const GameModelPiece& piece) {
        // The order matters: the grip closes at the piece, the hand moves while holding it, and
        // only the release at home lets it snap.
        Take(HandSide::Right, piece);
        Reach(HandSide::Right, Home(piece));
        Drop(HandSide::Right);
    }

    LaserPointer& Laser() {
        // Made on first use and then kept, so that an enter and a later exit come from the same
        // pointer.
        if (!laser) laser = Spawn<LaserPointer>();
        return *laser;
    }

    /// The marker of the loaded model scene, if one is loaded.
    static ModelScene* LoadedHall() { return Find<ModelScene>(Include::Inactive); }
    // Counts every loaded scene, not just model scenes. With no model scene loaded the tests
    // expect 2, the room and the persistent objects, and with one they expect 3.
    static int ScenesLoaded() { return static_cast<int>(LoadedScenes().All().size()); }

    struct Heard : Referent {
        int assembled = 0;
    } heard;

    Ref<GameController> controller;
    Ref<GameModel> turbine;
    Ref<GameModel> dam;
    Ref<GameTableArea> area;
    Ref<GameEnvironment> environment;
    Ref<GameModelButton> button;
    Ref<Object> galleryLights;

private:
    void BuildRoom(Object& root) {
        controller = root.AddChild("Game").AddComponent<GameController>();
        Object& audio = root.AddChild("Audio");
        audio.AddComponent<AudioSource>();
        controller->gameAudioController = audio.AddComponent<GameAudioController>();

        environment = root.AddChild("Environment").AddComponent<GameEnvironment>();
        controller->gameEnvironment = environment;
        galleryLights = root.AddChild("Gallery Lights");
        environment->hideOnModelSceneShow.emplace_back(galleryLights);
        auto reveal = std::make_shared<Timeline>();
        // The timeline is given no content here, so this minimum is the only length it gets; the
        // tests rely on the reveal still playing right after the last piece is placed.
        reveal->minimumDuration = 1;
        environment->showModelScenePlayableDirector =
            environment->GetObject().AddChild("Reveal").AddComponent<Director>();
        environment->showModelScenePlayableDirector->timeline = reveal;

        area = root.AddChild("Area").AddComponent<GameTableArea>();
        Object& tables = area->GetObject();
        // The two tables are templates that stand in the room themselves. A test that counts
        // tables relies on their being switched off.
        area->mainTablePrefab = tables.AddChild("Main Table", BuildTable).GetComponent<GameTable>();
        area->pieceTablePrefab =
            tables.AddChild("Piece Table", BuildTable).GetComponent<GameTable>();
        controller->gameTableArea = area;

        turbine = BuildTurbine(root);
        dam = root.AddChild("Dam").AddComponent<GameModel>();
        dam->modelId = "dam";
        // The dam's modelSceneName is left unset, which is how it stands for a model without a
        // scene until a test names one.
        AddPiece(dam->GetObject(), "Gate", {}, {3, 1.2f, 0});
        controller->gameModels = {turbine, dam};

        Object& stand = root.AddChild("Button Stand");
        stand.SetPosition({1, 1, 0});
        button = root.AddChild("Button").AddComponent<GameModelButton>();
        button->modelId = "turbine";
        button->followTransform = stand;
        button->progressBarRectTransform =
            button->GetObject().AddChild("Bar").AddComponent<RectTransform>();
    }

    static void BuildTable(Object& root) {
        root.AddComponent<GameTable>();
        root.AddChild("Top").AddComponent<BoxCollider>();
    }

    static GameModel& BuildTurbine(Object& root) {
        Object& object = root.AddChild("Turbine");
        object.SetPosition(ModelPlace);
        auto& model = object.AddComponent<GameModel>();
        model.modelId = "turbine";
        model.modelSceneName = "turbine_hall";
        model.gameTablePosition = MainTablePlace;
        for (int i = 0; i < 3; ++i) {
            // Homes are local to the model and resting places are in the world. With the model at
            // {0, 1, 1}, the blade's home {-0.3, 0, 0} lies at {-0.3, 1, 1}, while it rests at
            // {-0.8, 1.2, 0.3}.
            AddPiece(object, PieceNames.at(i), {0.3f * static_cast<float>(i - 1), 0, 0},
                     Resting(i));
        }
        // Always composed, so it counts as part of the model without being carried home; the empty
        // resting place is only a filler.
        AddPiece(object, "Base", {0, -0.2f, 0}, {}).alwaysComposed = true;
        return model;
    }

    // Gives a piece everything the game looks for: a collider to grab, the two sets of graphics it
    // switches between, and its home and resting place. The home is in the model's space, the
    // other places are in the world's.
    static GameModelPiece& AddPiece(Object& model, const std::string& name, Vec3 home,
                                    Vec3 resting) {
        Object& object = model.AddChild(name);
        object.AddComponent<BoxCollider>().size = Vec3{0.1f};
        auto& piece = object.AddComponent<GameModelPiece>();
        piece.interactiveGraphics = object.AddChild("Interactive");
        piece.staticGraphics = object.AddChild("Static");
        piece.composedLocalPosition = home;
        piece.decomposedWorldPosition = resting;
        piece.decomposedWorldRotation = Yaw(40);
        piece.gameTablePosition = resting - Vec3{0, 0.5f, 0};
        return piece;
    }

    Ref<LaserPointer> laser;
};

}  // namespace Testing
