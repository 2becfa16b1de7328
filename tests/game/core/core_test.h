/*
 * Builds a small application for the tests of the core: a main scene with the app, locales, loader
 * and fade, plus content scenes that differ in start point and lasers. The scenes are registered
 * as recipes in the constructor and built only when opened, so a test can still change
 * initialLocale before OpenMain. Application events are recorded as text, and TakeEvents hands
 * them over. The usual order is OpenMain, FinishLoad, then TakeEvents.
 */
#pragma once

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/core/app.h"
#include "game/core/app_scene.h"
#include "game/core/dont_destroy_on_load.h"
#include "game/core/scene_loader.h"
#include "game/level/location_target.h"
#include "game/localization/localizations.h"
#include "game/player/fade_panel.h"
#include "game/player/player.h"
#include "support/world_test.h"

namespace Testing {

using namespace Game;
using Engine::Object;

/// A main scene with the application, its locales and the loader, and a few content scenes:
/// "gallery_room" and "plant" (whose lasers are off) each with a start, "broken" that cannot load.
class CoreTest : public WorldTest {
protected:
    struct Heard : Engine::Referent {
        std::vector<std::string> events;  ///< "id" or "id=text".
    };

    CoreTest() {
        EventManager::Invoked.Subscribe(&heard, [this](std::string_view id, const EventData& data) {
            // The pointer form of any_cast gives null for data of another type, so such events are
            // recorded by their id alone.
            const auto* text = std::any_cast<std::string>(&data);
            heard.events.push_back(std::string(id) + (text ? "=" + *text : ""));
        });
        auto& catalogue = Engine::Use<Engine::Catalogue>();
        // Captures the fixture and runs when Main is opened, which is why the locale set in a
        // test's body is still picked up.
        catalogue.AddLightScene("Main", [this](Object& root) { BuildMain(root); });
        catalogue.AddLightScene("gallery_room", [](Object& root) { BuildLevel(root, true); });
        catalogue.AddLightScene("plant", [](Object& root) { BuildLevel(root, false); });
        // Registers without trouble and throws only when it is loaded, so the failure happens in
        // the middle of a scene change.
        catalogue.AddScene("broken", [](Engine::AssetStore&) -> Engine::Recipe {
            throw std::runtime_error("the scene's file is damaged");
        });
    }

    // The override is static and would otherwise decide the first scene of the next test.
    ~CoreTest() override { App::InitialSceneOverride.clear(); }

    void OpenMain() { Engine::Use<Engine::Catalogue>().OpenSceneNow("Main"); }

    /// Steps until the loader is idle again, a second at most.
    void FinishLoad() {
        // The first step lets a scene just opened, or a request just made, take effect before the
        // loader is asked about it. At 72 frames a second the loop covers one second, and running
        // out of frames raises no failure of its own.
        Step();
        for (int frame = 0; frame < 72 && SceneLoader::Instance()->Loading(); ++frame) Step();
        Step();
    }

    // Empties the record as it returns it, so each call gives only what came since the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(heard.events, {}); }

    static App& TheApp() { return *App::Instance(); }
    static SceneLoader& Loader() { return *SceneLoader::Instance(); }
    // True only when the camera draws all layers and the sound is at full volume, so it is false
    // if either one is still held back.
    static bool CameraOn() {
        return Player::Instance()->PlayerCamera().cullingMask.bits ==
                   Engine::LayerMask::All().bits &&
               Engine::AudioListener::Volume() == 1;
    }

    // The two starts differ, so a player's position tells which scene placed it.
    static constexpr Engine::Vec3 GalleryStart{4, 0, 2};
    static constexpr Engine::Vec3 PlantStart{-3, 0, 7};

    std::string initialLocale = "en";

private:
    void BuildMain(Object& root) const {
        auto& app = root.AddChild("App").AddComponent<App>();
        app.playerPrefab = {"Player", BuildRig};
        app.mockupPlayer = root.AddChild("Placeholder Rig");
        // The placeholder, the loader and the fade are kept across scenes, because they are still
        // needed once a content scene has replaced Main.
        app.mockupPlayer->AddComponent<DontDestroyOnLoad>();

        Object& locales = root.AddChild("Localizations");
        locales.AddComponent<Localizations>().initialLocale = initialLocale;
        // Keeps its default settings, which makes it the counterpart to the Czech locale, where
        // each setting differs.
        locales.AddChild("en").AddComponent<Localization>().locale = "en";
        auto& czech = locales.AddChild("cs").AddComponent<Localization>();
        czech.locale = "cs";
        czech.gallerySceneName = "plant";
        czech.robotVolume = 0.6f;
        czech.localizedVieoTutorials = true;
        czech.GetObject().SetActive(false);

        Object& loader = root.AddChild("SceneLoader");
        loader.AddComponent<DontDestroyOnLoad>();
        loader.AddComponent<SceneLoader>();

        Object& fade = root.AddChild("Fade");
        fade.AddComponent<DontDestroyOnLoad>();
        fade.AddComponent<FadePanel>().canvasGroup =
            fade.AddChild("Cover").AddComponent<Engine::CanvasGroup>();
    }

    static void BuildLevel(Object& root, bool gallery) {
        // The one flag decides both the lasers and the start: on and GalleryStart for the gallery,
        // off and PlantStart for the plant.
        root.AddChild("AppScene").AddComponent<AppScene>().laserPointersEnabled = gallery;
        Object& start = root.AddChild("Start");
        start.AddComponent<LocationTarget>().levelStartLocation = true;
        start.SetPosition(gallery ? GalleryStart : PlantStart);
    }

protected:
    /// A rig with a head that sees and hears, and two hands.
    static void BuildRig(Object& root) {
        auto& player = root.AddComponent<Player>();
        // The rig is the root itself, so moving it carries the head and hands along.
        player.rigReference = root;
        Object& head = root.AddChild("Head");
        // A local offset, so the head stays 1.6 above wherever the rig is put.
        head.SetLocalPosition({0, 1.6f, 0});
        player.headReference = head;
        player.playerCamera = head.AddComponent<Engine::Camera>();
        head.AddComponent<Engine::AudioListener>();
        player.leftHand = root.AddChild("Left").AddComponent<PlayerHand>();
        player.rightHand = root.AddChild("Right").AddComponent<PlayerHand>();
    }

private:
    Heard heard;
};

}  // namespace Testing
