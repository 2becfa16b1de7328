#pragma once

#include <string>
#include <string_view>

#include "engine/assets/load_handle.h"
#include "engine/scene/component.h"

namespace Engine {
class Scene;
}

namespace Game {

class GalleryModel;

/// Shows one model at a time. A model is a scene of its own, which the table loads additively by
/// its label, and whose gallery model it stands on itself; it unloads that scene before it loads
/// the next. One request runs at a time: any that comes meanwhile is dropped.
class GalleryTable final : public Engine::Component {
public:
    /// Raised with a `Ref<GalleryModel>` once a model stands on the table.
    static constexpr std::string_view GalleryModelLoadedEvent = "GalleryModelLoadedEvent";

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

    void LateUpdate() override;

    Engine::Routine LoadGalleryModelAsync(std::string label);
    Engine::Routine UnloadGalleryModelAsync();
    /// Starts the model's scale-out; the caller waits for it.
    void AnimateOutLoaded() const;
    Engine::LoadHandle StartUnloading();
    void FinishUnloading();
    void PlaceModel();
    void CarryModel() const;

    Engine::RoutineHandle routine;
    bool isLoaded = false;
    Engine::SceneHandle loadedSceneInstance;
    Engine::Ref<GalleryModel> loadedGalleryModel;
};

}  // namespace Game
