/*
 * Checks how the loading, showing and hiding of a model's scene keep in step with the game when
 * they overlap, fail or are called off. The fixture adds two more scenes to the room of
 * AssemblyTest, and a test gives the dam one of them by setting modelSceneName before it starts
 * the game. Some tests go through the whole game, others call the environment directly to open or
 * close a scene at an awkward moment.
 */
#include "assembly_test.h"

namespace Testing {
namespace {

using testing::Contains;

class ModelScenes : public AssemblyTest {
protected:
    // Runs after the base class has built the room. That is early enough, because a scene is only
    // asked for by name later. The bare hall has no ModelScene on purpose, for the test of a
    // missing marker.
    ModelScenes() {
        auto& catalogue = Use<Catalogue>();
        catalogue.AddLightScene(
            "dam_hall", [](Object& root) { root.AddChild("Dam Hall").AddComponent<ModelScene>(); });
        catalogue.AddLightScene("bare_hall", [](Object& root) { root.AddChild("Walls"); });
    }

    GameModelPiece& Gate() const { return *dam->Pieces().at(0); }
    void CompleteDam() {
        // With a single piece there is no gap between departures to wait for: 2 s whole, 1.5 s of
        // flight and 0.05 s to spare.
        Wait(2.0f + 1.5f + 0.05f);
        PutHome(Gate());
    }
};

TEST_F(ModelScenes, AGameStartedDuringTheLastOnesLoadGetsItsOwnScene) {
    dam->modelSceneName = "dam_hall";
    Controller().StartNewGame("dam");
    // Follows with no step in between, so the dam's scene is still on its way when the turbine
    // asks for its own.
    Controller().StartNewGame("turbine");
    Wait(AllLanded);
    ASSERT_NE(LoadedHall(), nullptr);
    EXPECT_EQ(LoadedHall()->GetObject().Name(), "Hall");
    EXPECT_EQ(ScenesLoaded(), 3) << "the dam's scene came and went";

    for (int i = 0; i < 3; ++i) PutHome(Piece(i));
    EXPECT_TRUE(LoadedHall()->GetObject().ActiveSelf());
}

TEST_F(ModelScenes, ASceneOpenedBeforeItHasComeShowsWhenItComes) {
    Environment().LoadAdditiveModelScene("turbine_hall");
    // Opened before any step could finish the load, so the request to show must be remembered
    // until the scene arrives.
    Environment().OpenModelScene();
    Wait(0.2f);
    ASSERT_NE(LoadedHall(), nullptr);
    EXPECT_TRUE(LoadedHall()->GetObject().ActiveSelf());
}

TEST_F(ModelScenes, AModelWithoutASceneRevealsNoneOfTheLastGame) {
    StartTurbine();
    for (int i = 0; i < 3; ++i) PutHome(Piece(i));
    Controller().StartNewGame("dam");
    CompleteDam();
    EXPECT_EQ(heard.assembled, 2);
    EXPECT_EQ(LoadedHall(), nullptr);
    // The turbine's hall has been unloaded and nothing took its place, which leaves the room and
    // the persistent objects.
    EXPECT_EQ(ScenesLoaded(), 2);
    EXPECT_FALSE(galleryLights->ActiveSelf()) << "the reveal still plays";
}

TEST_F(ModelScenes, ASceneThatFailsOrHasNoMarkerLeavesTheGameRunning) {
    for (const auto& [label, error] :
         {std::pair{"missing", "Model Scene [missing] loading failed"},
          {"bare_hall", "Model Scene [bare_hall] does not contain ModelScene script."}}) {
        SCOPED_TRACE(label);
        dam->modelSceneName = label;
        Controller().StartNewGame("dam");
        CompleteDam();
        // Looks for the message among all problems, because nothing here clears the log between
        // the two passes.
        EXPECT_THAT(log.problems, Contains(error));
        EXPECT_TRUE(Gate().Placed());
        EXPECT_TRUE(Environment().ModelSceneOpened());
        // Holds for both passes: one scene never loads, the other loads without the marker that is
        // searched for.
        EXPECT_EQ(LoadedHall(), nullptr);
    }
}

TEST_F(ModelScenes, ClosingHidesTheSceneWhenTheClosingHasPlayedUnlessItOpensAgain) {
    auto closing = std::make_shared<Timeline>();
    // Sets the length of the closing: the hall is still on at 0.45 s and off at 0.55 s.
    closing->minimumDuration = 0.5;
    Environment().hideModelScenePlayableDirector =
        Environment().GetObject().AddChild("Closing").AddComponent<Director>();
    Environment().hideModelScenePlayableDirector->timeline = closing;
    StartTurbine();
    for (int i = 0; i < 3; ++i) PutHome(Piece(i));
    ModelScene& hall = *LoadedHall();

    Environment().CloseModelScene();
    Wait(0.45f);
    EXPECT_TRUE(hall.GetObject().ActiveSelf());
    Wait(0.1f);
    EXPECT_FALSE(hall.GetObject().ActiveSelf());
    EXPECT_TRUE(galleryLights->ActiveSelf());

    Environment().OpenModelScene();
    Environment().CloseModelScene();
    Environment().OpenModelScene();
    // Runs past the 0.5 s at which the closing that was called off would have hidden the hall.
    Wait(0.6f);
    EXPECT_TRUE(hall.GetObject().ActiveSelf()) << "a closing that was overtaken hides nothing";
}

}  // namespace
}  // namespace Testing
