/*
 * Follows the gallery room through its life: the first visit that opens the default models, the
 * ways a bulk load can be cut short or skip a table, and the return that restores what the player
 * left. The bulk loader works through the tables in turn, waiting for one model before asking for
 * the next, while static members of GalleryRoom carry the open models and the player's spot from
 * one scene to another. UntilShown measures the gap between two tables, so the tests call it in
 * opening order.
 */
#include "game/gallery/gallery_test.h"

namespace Testing {
namespace {

constexpr int A = 0, B = 1, C = 2;

using GalleryRooms = GalleryTest;

TEST_F(GalleryRooms, TheFirstVisitOpensTheDefaultsOneTableAfterAnother) {
    defaults = {"turbine", "reactor", "dam"};
    OpenMain();
    TheApp().playerPrefab = {"Player", BuildRigWithFeet};
    FinishLoad();
    EXPECT_FALSE(GalleryRoom::FirstLoad);
    EXPECT_TRUE(Room().BulkLoader()->LoadingModels());

    UntilShown(A);
    // The next table is asked 0.5 s after the previous one announced its model.
    EXPECT_NEAR(UntilShown(B), 0.5f, 0.06f);
    EXPECT_NEAR(UntilShown(C), 0.5f, 0.06f);
    EXPECT_EQ(Shown(A) + Shown(B) + Shown(C), "turbinereactordam");
    EXPECT_FALSE(Room().BulkLoader()->LoadingModels());
}

/// A default that yields no model on its table: none at all, a scene that fails, a scene without
/// a model.
class ADefaultWithoutAModel : public GalleryRooms,
                              public testing::WithParamInterface<const char*> {};

TEST_P(ADefaultWithoutAModel, IsPassedOverAndTheNextTablesStillOpen) {
    Engine::Use<Engine::Catalogue>().AddLightScene("bare",
                                                   [](Object& root) { root.AddChild("Bare"); });
    defaults = {"turbine", GetParam(), "dam"};
    StartGallery();
    Wait(3);
    EXPECT_EQ(Shown(A) + "|" + Shown(B) + "|" + Shown(C), "turbine||dam");
    EXPECT_FALSE(Room().BulkLoader()->LoadingModels());
    // GetParam() is a plain pointer, so one side is made a std::string to compare the text.
    if (GetParam() == std::string("broken")) {
        EXPECT_TRUE(Logged("Scene [broken] loading failed"));
    }
}

INSTANTIATE_TEST_SUITE_P(GalleryRooms, ADefaultWithoutAModel,
                         testing::Values("", "broken", "bare"));

TEST_F(GalleryRooms, ASecondBulkRequestIsIgnoredAndTheUsersChoiceEndsTheBulkLoad) {
    defaults = {"turbine", "reactor", "dam"};
    StartGallery();
    UntilShown(A);
    // C has not been reached yet, so an entry for it could come only from this second request.
    Room().BulkLoader()->OpenSceneModels({&Menu(C)}, {"turbine"}, true, 0);
    EXPECT_EQ(Mapped(C), "none") << "a second bulk request is ignored";

    Button(B, 2).OnClick();
    EXPECT_FALSE(Room().BulkLoader()->LoadingModels());
    Wait(3);
    EXPECT_EQ(Shown(B) + "|" + Shown(C), "dam|") << "the rest of the list is not opened";
}

TEST_F(GalleryRooms, ATableSwitchedOffWhileItLoadsKeepsNoSceneAndHoldsNothingUp) {
    defaults = {"turbine", "reactor", "dam"};
    StartGallery();
    UntilShown(A);
    while (Mapped(B) != "reactor") Step();  // B's scene is on its way.
    ASSERT_FALSE(Table(B).IsLoaded());
    // Switched off after its scene was asked for and before the model came, so the scene arrives
    // with no table to take it.
    Table(B).GetObject().SetActive(false);
    Wait(3);
    EXPECT_EQ(Shown(C), "dam");
    EXPECT_FALSE(Room().BulkLoader()->LoadingModels());
    std::vector<std::string> scenes;
    for (const auto& scene : Engine::LoadedScenes().All()) scenes.push_back(scene->Name());
    EXPECT_EQ(std::ranges::count(scenes, "reactor"), 0) << "its scene went when it came";
    EXPECT_EQ(scenes.size(), 4u) << "the room, the persistent objects, turbine and dam";
}

TEST_F(GalleryRooms, TheLimitedHeadsetOpensOnlyTwoDefaults) {
    Engine::Use<Engine::XrInput>().headsetType = 9;
    defaults = {"turbine", "reactor", "dam"};
    StartGallery();
    Wait(3);
    // The room has already taken its limit, so the checks below hold although the type is back at
    // 0.
    Engine::Use<Engine::XrInput>().headsetType = 0;
    EXPECT_EQ(GalleryRoom::MaxSimultaneousModels, 2);
    EXPECT_TRUE(Room().LimitedHeadset());
    EXPECT_EQ(Shown(A) + "|" + Shown(B) + "|" + Shown(C), "turbine|reactor|");
    EXPECT_EQ(Mapped(C), "none");
}

TEST_F(GalleryRooms, AReturnReopensTheRememberedModelsNearestFirstAndPutsThePlayerBack) {
    defaults = {"turbine", "reactor", ""};
    StartGallery();
    Wait(2);
    Button(A, 0).OnClick();  // closes A's model
    Button(C, 2).OnClick();
    Wait(1.5f);
    // At x = 8 the player stands by table C and 0.5 from the spot "Near C", so C must reopen
    // before B at x = 4.
    Player::Instance()->SetPlayerPosition({8, 0, -1}, false, 0);
    Step();

    Loader().LoadScene("plant");
    FinishLoad();
    EXPECT_EQ(GalleryRoom::ClosestLocationTargetName, "Near C");
    EXPECT_NEAR(GalleryRoom::LastPlayerPosition.x, 8, 1e-4f);

    Loader().LoadScene("gallery_room");
    FinishLoad();
    const Engine::Vec3 feet = Player::Instance()->Tranforms().Feet().Position();
    // The exact position, 8, is remembered too, but the player is put on the spot at 8.5.
    EXPECT_NEAR(feet.x, 8.5f, 1e-3f) << "on the remembered spot, not the level's start";

    UntilShown(C);
    EXPECT_EQ(Shown(B), "") << "the table nearest the player comes first";
    EXPECT_NEAR(UntilShown(B), 0.5f, 0.06f);
    Wait(1);
    EXPECT_EQ(Shown(A), "") << "a model that the user closed stays closed";
    EXPECT_EQ(Shown(B) + Shown(C), "reactordam");
}

TEST_F(GalleryRooms, ALoadWithoutAPlayerForgetsTheSpot) {
    StartGallery();
    Player::Instance()->SetPlayerPosition({0.5f, 0, -1}, false, 0);
    Step();
    // Only the announcement is sent, with no scene load behind it, so the room stays and can be
    // asked a second time.
    EventManager::Invoke(AppEvents::WillLoadScene, std::string("plant"));
    EXPECT_EQ(GalleryRoom::ClosestLocationTargetName, "Near A");

    TheApp().ReleasePlayer();
    Step();
    // With no player to measure from, the announcement clears the name left by the first one.
    EventManager::Invoke(AppEvents::WillLoadScene, std::string("plant"));
    EXPECT_EQ(GalleryRoom::ClosestLocationTargetName, "");
    EXPECT_EQ(Room().GetStartupLocationTarget(), nullptr);
}

TEST_F(GalleryRooms, ARoomWithoutTheApplicationDoesNothing) {
    Engine::Use<Engine::Catalogue>().OpenSceneNow("gallery_room");
    Step();  // The room starts before the application that its scene asks for arrives.
    EXPECT_TRUE(GalleryRoom::FirstLoad);
    EXPECT_FALSE(Room().CallPending(&GalleryRoom::OpenModels));
}

}  // namespace
}  // namespace Testing
