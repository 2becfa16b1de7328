/*
 * Opens the main scene and follows the start of the application through the events it sends, up to
 * the first content scene and the player placed at its start. The first scene comes from the
 * locale's settings unless an override names another. Further tests replace the player by hand and
 * load scenes in turn to see which laser setting each leaves behind. The scenes and helpers come
 * from CoreTest, and choices about the start must be made before OpenMain.
 */
#include "game/core/app.h"

#include "engine/scene/scene.h"
#include "game/core/core_test.h"
#include "game/interaction/laser_pointer.h"
#include "support/near.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class AppStart : public CoreTest {};

TEST_F(AppStart, OpensTheGalleryWithoutAFadeAndPutsANewPlayerAtItsStart) {
    OpenMain();
    FinishLoad();
    // No PlayerReleasedEvent comes first, because there was no earlier player to release.
    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=gallery_room:skipFadeIn",
                                          "PlayerCreatedEvent", "SceneLoaded=gallery_room"));
    EXPECT_EQ(Engine::LoadedScenes().Active().Name(), "gallery_room");
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_EQ(TheApp().CurrentPlayer(), Player::Instance());
    EXPECT_EQ(Player::Instance()->GetObject().Name(), "Player");
    EXPECT_THAT(Player::Instance()->RigReference().Position(), Near(GalleryStart));
    EXPECT_TRUE(CameraOn());
    EXPECT_FALSE(TheApp().mockupPlayer->ActiveSelf());
}

TEST_F(AppStart, AnOverrideReplacesTheGalleryAsTheFirstScene) {
    // The override is static and read during the start, so it has to be set before Main opens.
    App::InitialSceneOverride = "plant";
    OpenMain();
    FinishLoad();
    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=plant:skipFadeIn", "PlayerCreatedEvent",
                                          "SceneLoaded=plant"));
}

TEST_F(AppStart, AContentSceneOpenedOnItsOwnComesBackThroughMain) {
    Engine::Use<Engine::Catalogue>().OpenSceneNow("plant");
    // One step is enough for the scene to notice that it was opened without the application and to
    // leave its name as the override.
    Step();
    EXPECT_EQ(App::InitialSceneOverride, "plant");
    // The way back has two stages, Main and then the scene itself, so the wait runs twice.
    FinishLoad();
    FinishLoad();
    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=plant:skipFadeIn", "PlayerCreatedEvent",
                                          "SceneLoaded=plant"));
    EXPECT_THAT(Player::Instance()->RigReference().Position(), Near(PlantStart));
}

TEST_F(AppStart, TheLocaleChoosesItsGalleryVolumeAndVideos) {
    // Main copies this when it is built, so setting it after OpenMain would have no effect.
    initialLocale = "cs";
    OpenMain();
    Step();
    App& app = TheApp();
    EXPECT_EQ(app.Locale(), "cs");
    // Here "plant" is the gallery named by the Czech settings, with no override involved.
    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=plant:skipFadeIn"));
    EXPECT_EQ(app.GetRobotVolume(), 0.6f);
    EXPECT_EQ(app.GetVideoTutorialLocale(), "cs");

    // Settings match the locale exactly, so these have none and take the defaults.
    for (const char* unknown : {"CS", "de"}) {
        app.SetLocale(unknown);
        EXPECT_EQ(app.GetGalleryRoomSceneName(), "gallery_room");
        EXPECT_EQ(app.GetRobotVolume(), 1);
        EXPECT_EQ(app.GetVideoTutorialLocale(), "en");
    }
    // Lets the load begun by OpenMain finish before the fixture is taken down.
    FinishLoad();
}

TEST_F(AppStart, ANewPlayerReplacesTheOldOneWhichLeavesThePlaceholderWhereItsHeadWas) {
    OpenMain();
    FinishLoad();
    TakeEvents();
    App& app = TheApp();
    Player* old = app.CurrentPlayer();
    old->RigReference().SetPosition({1, 0, 1});
    // Read before the release, as the old head goes with its player. The rig at (1, 0, 1) and a
    // head 1.6 above it give (1, 1.6, 1).
    const Engine::Vec3 head = old->HeadReference().Position();

    app.ReleasePlayer();
    EXPECT_EQ(app.CurrentPlayer(), nullptr);
    EXPECT_TRUE(app.mockupPlayer->ActiveSelf());
    EXPECT_THAT(app.mockupPlayer->Position(), Near(head));
    // With no player left, this second release sends nothing. Of the two creations below, the
    // first only creates, while the second releases that player and creates another, which gives
    // the four events expected.
    app.ReleasePlayer();
    app.CreatePlayer();
    app.CreatePlayer();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayerReleasedEvent", "PlayerCreatedEvent",
                                          "PlayerReleasedEvent", "PlayerCreatedEvent"));
    EXPECT_EQ(Engine::FindAll<Player>().size(), 1u);
    EXPECT_FALSE(app.mockupPlayer->ActiveSelf());
}

TEST_F(AppStart, EachLoadedSceneSwitchesTheLasersAsItsAppSceneSays) {
    Engine::Use<Engine::Catalogue>().AddLightScene("bare", {});
    OpenMain();
    FinishLoad();
    auto& laser = Spawn<LaserPointer>();
    // The one laser must survive the scene changes, since its state is what is carried from scene
    // to scene.
    Engine::KeepAcrossScenes(laser.GetObject());
    for (const auto& [scene, enabled] :
         {std::pair{"plant", false}, std::pair{"bare", false}, std::pair{"gallery_room", true},
          std::pair{"bare", true}}) {
        Loader().LoadScene(std::string(scene) + ":skipFadeIn");
        FinishLoad();
        EXPECT_EQ(laser.PointerEnabled(), enabled) << scene;
    }
}

}  // namespace
}  // namespace Testing
