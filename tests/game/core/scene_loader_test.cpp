/*
 * Follows scene changes frame by frame from a gallery that is already open. A normal change
 * announces itself, fades, releases the player, loads, creates a new player kept in the dark for a
 * moment, and then announces the scene. Requests made during a load are dropped, while one made as
 * the scene is announced starts the next load. A scene that fails or is not found must leave the
 * visitor in the old one, with the loader ready for another request.
 */
#include "game/core/scene_loader.h"

#include "engine/scene/scene.h"
#include "game/core/core_test.h"
#include "game/events/app_events.h"
#include "support/near.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class Loading : public CoreTest {
protected:
    Loading() {
        OpenMain();
        FinishLoad();
        // The start's own events and log lines are dropped, so that the tests see only what their
        // requests cause.
        TakeEvents();
        log.lines.clear();
    }

    /// The frame after the request in which each event came.
    std::map<std::string, int> Timeline() {
        std::map<std::string, int> frames;
        for (int frame = 1; frame <= 72 && Loader().Loading(); ++frame) {
            Step();
            // Keeps the first frame if an event comes twice, as emplace does not overwrite. Events
            // sent within LoadScene itself must be taken beforehand, or they would count as frame
            // 1.
            for (const std::string& event : TakeEvents()) frames.emplace(event, frame);
        }
        return frames;
    }
};

TEST_F(Loading, FadesOutThenReplacesThePlayerAndKeepsTheViewDarkBeforeAnnouncing) {
    Loader().LoadScene("plant:mode=tour");
    // Sent from within LoadScene, before any frame has passed.
    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=plant:mode=tour"));

    const auto frames = Timeline();
    // 0.2 s for the fade, then the load, then 0.1 s of darkness.
    EXPECT_EQ(frames.at("PlayerReleasedEvent"), 15);
    EXPECT_GE(frames.at("PlayerCreatedEvent"), 16);
    EXPECT_EQ(frames.at("SceneLoaded=plant") - frames.at("PlayerCreatedEvent"), 8);
    EXPECT_THAT(log.lines, ElementsAre("Releasing Player instance before new level load.",
                                       "Scene [plant] loaded",
                                       "Creating Player instance before new level load."));
    EXPECT_THAT(Player::Instance()->RigReference().Position(), Near(PlantStart));
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(Loader().LoadSceneParameters(), (SceneParameters{{"mode", "tour"}}));
}

TEST_F(Loading, KeepsTheNewPlayerDarkAndRaylessUntilTheSceneIsAnnounced) {
    const Engine::Ref<Player> old = Player::Instance();
    Loader().LoadScene("plant:skipFadeIn");
    int darkFrames = 0;
    for (int frame = 0; frame < 72 && Loader().Loading(); ++frame) {
        Step();
        Player* now = Player::Instance();
        // Passes over the frames that still have the old player or none, and the last one, in
        // which the loader is done and the view already on.
        if (!now || now == old.Get() || !Loader().Loading()) continue;
        ++darkFrames;
        EXPECT_FALSE(CameraOn());
        EXPECT_FALSE(now->LeftHand().ControllerRayInteractorEnabled());
        EXPECT_FALSE(now->RightHand().ControllerRayInteractorEnabled());
    }
    // Makes sure that the checks in the loop really ran, for about as long as the darkness lasts.
    EXPECT_GE(darkFrames, 7);
    EXPECT_TRUE(CameraOn());
}

TEST_F(Loading, DropsEveryRequestMadeWhileItLoads) {
    std::vector<SceneParameters> seen;
    const struct Watcher : Engine::Referent {
    } watcher;
    EventManager::Invoked.Subscribe(&watcher, [&](std::string_view id, const EventData&) {
        if (id != AppEvents::WillLoadScene) return;
        seen.push_back(Loader().LoadSceneParameters());
        // The loader must already count as busy when it sends this event. Otherwise the request
        // would be accepted, send the event again and never come to an end.
        Loader().LoadScene("gallery_room:fromHandler");
    });
    Loader().LoadScene("plant:first");
    Step();
    Loader().LoadScene("gallery_room:second");
    FinishLoad();

    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=plant:first", "PlayerReleasedEvent",
                                          "PlayerCreatedEvent", "SceneLoaded=plant"));
    // The handler still sees the parameters of the request before.
    EXPECT_THAT(seen, ElementsAre(SceneParameters{{"skipFadeIn", "true"}}));
    // A parameter given without a value is stored as "true".
    EXPECT_EQ(Loader().LoadSceneParameters(), (SceneParameters{{"first", "true"}}));
    EXPECT_EQ(Engine::LoadedScenes().Active().Name(), "plant");
}

TEST_F(Loading, ARequestMadeAsASceneIsAnnouncedLoadsBehindACoveredView) {
    const struct Watcher : Engine::Referent {
    } watcher;
    bool asked = false;
    // Starts at a value that no cover has, so the 1 expected below also proves that the second
    // release took place.
    float coverAtSecondRelease = -1;
    EventManager::Invoked.Subscribe(&watcher, [&](std::string_view id, const EventData&) {
        if (id == AppEvents::SceneLoaded && !asked) {
            // Without this the second scene's announcement would ask for yet another load, and so
            // on without end.
            asked = true;
            Loader().LoadScene("gallery_room");
        } else if (id == App::PlayerReleasedEvent && asked) {
            coverAtSecondRelease = FadePanel::Instance()->canvasGroup->alpha;
        }
    });
    Loader().LoadScene("plant:skipFadeIn");
    // One wait covers both loads, since the second begins while the first is being announced.
    FinishLoad();
    EXPECT_EQ(TakeEvents().back(), "SceneLoaded=gallery_room");
    EXPECT_EQ(coverAtSecondRelease, 1);

    // Half a second, time enough for the cover to fade away.
    for (int frame = 0; frame < 36; ++frame) Step();
    EXPECT_EQ(FadePanel::Instance()->canvasGroup->alpha, 0) << "the last load clears the view";
}

TEST_F(Loading, AfterAFailedLoadTheVisitorGoesOnInTheSceneThatRemains) {
    // Away from the gallery's start at (4, 0, 2), so that a player put back there could be told
    // from one left where the visitor stood.
    Player::Instance()->RigReference().SetPosition({1, 0, 5});
    // The view is cleared all the same, since the scene that was to clear it never came.
    Loader().LoadScene("broken:skipFadeIn;skipFadeOut");
    FinishLoad();
    // The player was released before the load failed, so a new one is created, but no SceneLoaded
    // follows.
    EXPECT_THAT(TakeEvents(), ElementsAre("WillLoadScene=broken:skipFadeIn;skipFadeOut",
                                          "PlayerReleasedEvent", "PlayerCreatedEvent"));
    // The catalogue reports the cause and the loader the failed scene, one line each.
    EXPECT_THAT(log.problems, ElementsAre("Catalogue: broken: the scene's file is damaged",
                                          "Scene [broken] loading failed"));
    EXPECT_EQ(Engine::LoadedScenes().Active().Name(), "gallery_room");
    EXPECT_THAT(Player::Instance()->RigReference().Position(), Near({1, 0, 5}));
    EXPECT_TRUE(CameraOn());
    for (int frame = 0; frame < 36; ++frame) Step();
    EXPECT_EQ(FadePanel::Instance()->canvasGroup->alpha, 0);

    // A failed load must not leave the loader busy, or this request would be dropped.
    Loader().LoadScene("plant:skipFadeIn");
    FinishLoad();
    EXPECT_EQ(TakeEvents().back(), "SceneLoaded=plant");
}

TEST_F(Loading, ALabelOutsideTheCatalogueIsNotFound) {
    // Both contain the name of a scene that exists, but the label has to match it exactly.
    for (const char* label : {"../Main", "/plant"}) {
        Loader().LoadScene(label);
        FinishLoad();
        EXPECT_EQ(Engine::LoadedScenes().Active().Name(), "gallery_room");
    }
    // Each of the two labels logs two problems, as the failed load does.
    EXPECT_EQ(log.problems.size(), 4u);
}

}  // namespace
}  // namespace Testing
