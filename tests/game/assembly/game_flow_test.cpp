/*
 * Plays the assembly game from the button to the finished model and checks what the room looks
 * like on the way. Most tests start the turbine's game, wait until its pieces have landed, put
 * them home one after another, and then look at the tables, the model's scene, the sounds and the
 * log. Many checks come in pairs just before and just after a moment, such as 0.95 s and 1.05 s
 * around a table's 1 s descent, so changing a duration in the game means changing the waits here.
 */
#include "assembly_test.h"
#include "game/core/app.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AssemblyGame : public AssemblyTest {};

TEST_F(AssemblyGame, TheButtonStartsItsGameOnceAfterAFullDwellAndShrinksBack) {
    Object& stand = *button->followTransform;
    const RectTransform& bar = *button->progressBarRectTransform;
    EXPECT_FALSE(bar.GetObject().ActiveSelf());
    EXPECT_FALSE(Turbine().GetObject().ActiveSelf()) << "every model is off until its game";

    button->OnLaserPointerEnter(Laser());
    Wait(1.4f);
    // The bar's right anchor is the share of the 1.5 s dwell that has passed, here 1.4 / 1.5 =
    // 0.933. The tolerance of 0.02 stands for 0.03 s.
    EXPECT_NEAR(bar.AnchorMax().x, 1.4f / 1.5f, 0.02f);
    // The stand grows by a tenth in height alone while the laser rests on the button; its width
    // stays at 1.
    EXPECT_NEAR(stand.LocalScale().y, 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(stand.LocalScale().x, 1);
    button->OnLaserPointerExit(Laser());
    Wait(0.35f);
    EXPECT_EQ(bar.AnchorMax().x, 0);
    EXPECT_FALSE(bar.GetObject().ActiveSelf());
    EXPECT_NEAR(stand.LocalScale().y, 1, 1e-3f);
    EXPECT_EQ(Controller().CurrentGameModel(), nullptr);

    button->OnLaserPointerEnter(Laser());
    // Had the earlier 1.4 s been kept, the game would have begun after 0.1 s. Here 1.45 s is still
    // too short, and 0.07 s more makes 1.52 s, just past the full dwell.
    Wait(1.45f);
    EXPECT_EQ(Controller().CurrentGameModel(), nullptr) << "the dwell starts over from nothing";
    Wait(0.07f);
    EXPECT_EQ(Controller().CurrentGameModel(), &Turbine());
    // The laser never leaves the button, and yet no second game may start in these 2.5 s, longer
    // than another whole dwell. The scene count below would show a second load that stayed.
    Wait(2.5f);
    EXPECT_FALSE(button->Dwelling());
    EXPECT_NEAR(stand.LocalScale().y, 1, 1e-3f);
    EXPECT_EQ(button->GetObject().Position(), stand.Position());
    EXPECT_THAT(log.lines, Contains("Model Scene [turbine_hall] loaded"));
    EXPECT_EQ(ScenesLoaded(), 3) << "the room, the model's scene once, and the persistent objects";
}

TEST_F(AssemblyGame, PiecesShowWholeThenFlyOutOneByOneWhileTheirTablesRise) {
    Controller().StartNewGame("turbine");
    EXPECT_TRUE(Turbine().GetObject().ActiveSelf());
    const GameTable& main = *Area().ModelGameTable();
    EXPECT_EQ(main.GetObject().Name(), "Game Table: [turbine]");
    EXPECT_THAT(main.GetObject().Position(), Near(MainTablePlace));
    ASSERT_EQ(Area().PieceGameTables().size(), 3u) << "the fixed base gets no table";
    for (int i = 0; i < 3; ++i) {
        const GameModelPiece& piece = Piece(i);
        EXPECT_TRUE(piece.Placed());
        EXPECT_FALSE(ShowsInteractive(piece));
        EXPECT_THAT(piece.GetObject().Position(), Near(Home(piece)));
        const GameTable& table = *Area().PieceGameTables()[i];
        EXPECT_EQ(table.TableId(), PieceNames.at(i));
        // Multiplying by {1, 0, 1} drops the height and keeps x and z, so the table starts 0.1
        // below the ground under its final place: {-0.8, 0.7, 0.3} becomes {-0.8, -0.1, 0.3}.
        EXPECT_THAT(table.GetObject().Position(),
                    Near(TablePlace(i) * Vec3{1, 0, 1} - Vec3{0, 0.1f, 0}));
    }

    // Each piece leaves its home in its turn and lands 1.5 s later.
    std::vector<double> departures;
    const double start = Time::Now();
    while (Time::Now() - start < 2.5) {
        Step();
        const double now = Time::Now() - start;
        int left = 0;
        // A piece that is no longer placed has left home. The loop below adds one time for each
        // new departure, so two pieces leaving in the same frame both get an entry.
        for (int i = 0; i < 3; ++i) left += Piece(i).Placed() ? 0 : 1;
        while (departures.size() < static_cast<std::size_t>(left)) departures.push_back(now);
    }
    ASSERT_EQ(departures.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        // The gap between departures may be anything from 0.05 s to 0.15 s, so the bounds widen
        // with each piece: the third leaves between 2.10 s and 2.30 s. A frame is added to the
        // upper bound because departures are only seen once per step.
        const double earliest = 2.0 + 0.05 * static_cast<double>(n);
        const double latest = 2.0 + 0.15 * static_cast<double>(n);
        EXPECT_GE(departures[n], earliest - 1e-4) << n;
        EXPECT_LE(departures[n], latest + World::FixedFrameTime) << n;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ShowsInteractive(Piece(i)));
        // At 2.5 s all are still in the air, since even a piece that left at 2.0 s lands at 3.5 s.
        EXPECT_FALSE(Grabbable(Piece(i))) << "no piece can be taken in flight";
    }
    // Brings the clock to 3.85 s since the start; the last piece lands by 2.3 + 1.5 = 3.8 s.
    Wait(AllLanded - 2.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(Piece(i).GetObject().Position(), Near(Resting(i)));
        EXPECT_TRUE(Grabbable(Piece(i)));
        EXPECT_THAT(Area().PieceGameTables()[i]->GetObject().Position(), Near(TablePlace(i)));
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(AssemblyGame, EveryPieceHomeCompletesTheModelOnceAndRevealsItsScene) {
    StartTurbine();
    // The scene has already been loaded during the flight, but is switched off, so the marker must
    // be looked up among inactive objects too.
    ModelScene& hall = *LoadedHall();
    EXPECT_FALSE(hall.GetObject().ActiveSelf()) << "the scene stays hidden during the game";

    for (int i = 0; i < 3; ++i) {
        PutHome(Piece(i));
        EXPECT_TRUE(Piece(i).Placed()) << i;
        EXPECT_FALSE(ShowsInteractive(Piece(i)));
        EXPECT_FALSE(Grabbable(Piece(i)));
        EXPECT_THAT(Piece(i).GetObject().LocalPosition(), Near(Piece(i).composedLocalPosition));
    }
    EXPECT_EQ(heard.assembled, 1);
    const auto assembledLine = std::ranges::find(log.lines, "Model Assembled: Turbine");
    ASSERT_NE(assembledLine, log.lines.end());
    EXPECT_TRUE(hall.GetObject().ActiveSelf());
    EXPECT_FALSE(galleryLights->ActiveSelf());
    EXPECT_TRUE(Environment().ModelSceneOpened());
    EXPECT_TRUE(Environment().showModelScenePlayableDirector->IsPlaying());

    // By now the model has shrunk to nothing and moved by {0, -1, -1}, which takes it from {0, 1,
    // 1} to the origin.
    Wait(2.1f);
    EXPECT_THAT(Turbine().GetObject().LocalScale(), Near(Vec3{0}));
    EXPECT_THAT(Turbine().GetObject().Position(), Near(ModelPlace + Vec3{0, -1, -1}));
    EXPECT_FALSE(Area().ModelGameTable()->GetObject().ActiveSelf());
    for (const auto& table : Area().PieceGameTables()) {
        EXPECT_FALSE(table->GetObject().ActiveSelf()) << "each sank as its piece came home";
    }
    // Counted again after the wait, so that an event sent late, while the model shrinks away,
    // would show.
    EXPECT_EQ(heard.assembled, 1);
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(AssemblyGame, APlacedPieceAndTheWholeModelEachSoundWhenTheirClipIsSet) {
    auto& sounds = *Find<GameAudioController>();
    for (const char* name : {"placed.mp3", "assembled.mp3"}) {
        // The clips have to be in the content folder before LoadAsset asks for them below.
        Encode(Tone("0.5", 1), content.Path() / name);
    }
    sounds.modelPiecePlacedClip = LoadAsset<AudioClip>("placed.mp3");
    sounds.modelAssembledClip = LoadAsset<AudioClip>("assembled.mp3");
    // Measures what the controller's own audio source is putting out at the moment of the call.
    const auto loudness = [&sounds] {
        std::array<float, 256> samples{};
        sounds.GetObject().GetComponent<AudioSource>()->GetOutputData(samples);
        return Loudness(samples);
    };
    StartTurbine();
    PutHome(Piece(0));
    EXPECT_GT(loudness(), 0.1f);
    // Lets the first sound run out; otherwise its tail would be heard in the check for silence
    // after the second piece.
    Wait(1);
    EXPECT_EQ(loudness(), 0);

    sounds.modelPiecePlacedClip = nullptr;
    PutHome(Piece(1));
    EXPECT_EQ(loudness(), 0) << "a missing clip is silent";
    // The third piece also completes the model. The clip for a placed piece is now null, so what
    // is heard here can only be the clip for the assembled model.
    PutHome(Piece(2));
    EXPECT_GT(loudness(), 0.1f);
}

TEST_F(AssemblyGame, ASecondGameStartsClean) {
    StartTurbine();
    for (int i = 0; i < 3; ++i) PutHome(Piece(i));
    Wait(2.1f);
    // Keeps a Ref, not a plain reference, because the object goes away with its scene in the next
    // game and the Ref then tests false.
    const Ref<ModelScene> firstHall = LoadedHall();

    Controller().StartNewGame("turbine");
    // Checked without a step in between: starting a game must undo the last one's shrinking and
    // moving at once, not over time.
    EXPECT_THAT(Turbine().GetObject().Position(), Near(ModelPlace));
    EXPECT_THAT(Turbine().GetObject().LocalScale(), Near(Vec3{1}));
    EXPECT_TRUE(galleryLights->ActiveSelf());
    EXPECT_FALSE(Environment().ModelSceneOpened());
    Wait(AllLanded);
    EXPECT_FALSE(firstHall) << "its scene was unloaded and loaded anew";
    ASSERT_NE(LoadedHall(), nullptr);
    EXPECT_FALSE(LoadedHall()->GetObject().ActiveSelf());
    EXPECT_EQ(ScenesLoaded(), 3);
    // One main table and three for the pieces. The templates are switched off and are not among
    // those found.
    EXPECT_EQ(FindAll<GameTable>().size(), 4u) << "the last game's tables are gone";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Piece(i).Placed());
        EXPECT_THAT(Piece(i).GetObject().Position(), Near(Resting(i)));
    }
    // A piece that was locked in place by the last game must be free to be grabbed and placed
    // again.
    PutHome(Piece(0));
    EXPECT_TRUE(Piece(0).Placed()) << "the lock of the last game is cleared";
    EXPECT_EQ(heard.assembled, 1);
}

TEST_F(AssemblyGame, ASinkingTableSwitchesOffOnArrivalUnlessARiseOvertakesIt) {
    StartTurbine();
    GameTable& table = *Area().PieceGameTables()[0];
    Area().HideGameTableForModelPiece(Piece(0));
    // The descent takes 1 s: at 0.95 s the table is still on, at 1.05 s it is off and at ground
    // level.
    Wait(0.95f);
    EXPECT_TRUE(table.GetObject().ActiveSelf());
    Wait(0.1f);
    EXPECT_FALSE(table.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(table.GetObject().Position().y, Area().groundLevelY);

    // The rise, the descent and the second rise each cut off the one before. The last wait of 1.05
    // s runs past the moment, 0.5 s in, when the overtaken descent would have switched the table
    // off.
    Area().ShowGameTableForModelPiece(Piece(0));
    Wait(0.5f);
    Area().HideGameTableForModelPiece(Piece(0));
    Wait(0.5f);
    Area().ShowGameTableForModelPiece(Piece(0));
    Wait(1.05f);
    EXPECT_TRUE(table.GetObject().ActiveSelf());
    EXPECT_THAT(table.GetObject().Position(), Near(TablePlace(0)));
}

TEST_F(AssemblyGame, AnUnknownModelLeavesTheRoomEmpty) {
    StartTurbine();
    // The running game is ended even though no new one can take its place.
    Controller().StartNewGame("windmill");
    EXPECT_THAT(log.problems,
                ElementsAre("GameController: Game model with ID [windmill] not found."));
    EXPECT_EQ(Controller().CurrentGameModel(), nullptr);
    EXPECT_FALSE(Turbine().GetObject().ActiveSelf());
    Step();
    EXPECT_TRUE(FindAll<GameTable>().empty()) << "the templates are off, the game's tables gone";
}

TEST_F(AssemblyGame, TheModelOnStartBeginsTwoSecondsInOnlyWithTheApplication) {
    // The two passes differ only in the App. It is spawned apart from the room and is not
    // destroyed at the end of a pass, so the pass without it has to come first.
    for (const bool withApp : {false, true}) {
        Object& room = CreateObject("Other Room");
        auto& other = room.AddComponent<GameController>();
        other.modelIdOnStart = "dam";
        other.gameModels = {dam};
        if (withApp) Spawn<App>();
        Step();
        // The start is due at 2 s: nothing has begun at 1.95 s, and at 2.05 s a game runs only if
        // there is an App.
        Wait(1.95f);
        EXPECT_EQ(other.CurrentGameModel(), nullptr);
        Wait(0.1f);
        EXPECT_EQ(other.CurrentGameModel() != nullptr, withApp);
        Destroy(room);
    }
}

}  // namespace
}  // namespace Testing
