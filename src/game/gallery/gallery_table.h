#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {
class Scene;
}

namespace Game {

class GalleryModel;

/// Shows one model at a time. A model is a scene of its own, which the table loads additively by
/// its label, and whose gallery model it stands on itself; it unloads that scene before it loads
/// the next. One request runs at a time: the latest that comes meanwhile waits and is carried out
/// once the table is free, and those before it are dropped, so the table ends with what its menu
/// last chose. Switching the table off stops its request and forgets the one waiting.
class GalleryTable final : public Engine::Component {
public:
    /// Raised with a `Ref<GalleryModel>` once a model stands on the table.
    static constexpr std::string_view GalleryModelLoadedEvent = "GalleryModelLoadedEvent";
    /// Raised when a load ends with no model on the table: its scene failed to load or held no
    /// model for the table, or the table was off, or was switched off before the scene came.
    static inline Engine::Event<const GalleryTable&> GalleryModelMissed;

    /// Replaces the table's model by the one of the scene labelled `sceneName`. A scene that fails
    /// to load logs an error and leaves the table empty.
    void LoadGalleryModel(const std::string& sceneName);
    /// Scales the model out and unloads its scene.
    void UnloadGalleryModel();

    /// A model scene of this table is loaded, whether or not it held a model for it.
    bool IsLoaded() const { return isLoaded; }
    GalleryModel* LoadedGalleryModel() const { return loadedGalleryModel.Get(); }

private:
    /// The model's scale-out, which the unload waits for.
    static constexpr float UnloadWait = 0.5f;
    static constexpr int ScenePriority = 100;

    /// A scene to load, or an unload.
    struct Request {
        std::string sceneName;
        bool unload = false;
    };

    void LateUpdate() override;
    void OnDisable() override;

    void Take(Request request);
    void CarryOut(Request request);
    Engine::Routine LoadGalleryModelAsync(std::string label);
    Engine::Routine UnloadGalleryModelAsync();
    /// Starts the model's scale-out; the caller waits for it.
    void AnimateOutLoaded() const;
    Engine::LoadHandle StartUnloading();
    void FinishUnloading();
    void PlaceModel();
    void CarryModel() const;
    void UnloadAbandonedScenes();

    Engine::RoutineHandle routine;
    std::optional<Request> waitingRequest;
    bool isLoaded = false;
    Engine::SceneHandle loadingSceneInstance;  ///< A scene on its way to this table.
    Engine::SceneHandle loadedSceneInstance;
    Engine::Ref<GalleryModel> loadedGalleryModel;
    /// Loads that the table was switched off during; their scenes are unloaded once they come.
    std::vector<Engine::SceneHandle> abandonedLoads;
};

}  // namespace Game
