#include "game/gallery/gallery_table.h"

#include "engine/assets/catalogue.h"
#include "engine/system/log.h"
#include "game/events/event_manager.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_tutorial_state.h"

namespace Game {

using namespace Engine;

void GalleryTable::LoadGalleryModel(const std::string& sceneName) {
    if (routine.Running()) return;
    routine = StartRoutine(LoadGalleryModelAsync(sceneName));
}

void GalleryTable::UnloadGalleryModel() {
    if (routine.Running()) return;
    routine = StartRoutine(UnloadGalleryModelAsync());
}

Routine GalleryTable::LoadGalleryModelAsync(std::string label) {
    if (isLoaded) {
        AnimateOutLoaded();
        co_await Seconds(UnloadWait);
        LoadHandle unloading = StartUnloading();
        while (!unloading.Done()) co_await NextFrame();
        FinishUnloading();
    }
    SceneHandle loading = Use<Catalogue>().LoadScene(label, SceneMode::Additive, ScenePriority);
    while (!loading.Done()) co_await NextFrame();
    if (loading.Succeeded()) {
        Log::Info("Scene [{}] loaded", label);
        isLoaded = true;
        loadedSceneInstance = loading;
        PlaceModel();
    } else {
        Log::Error("Scene [{}] loading failed", label);
        isLoaded = false;
    }
}

Routine GalleryTable::UnloadGalleryModelAsync() {
    if (!isLoaded) co_return;
    AnimateOutLoaded();
    co_await Seconds(UnloadWait);
    LoadHandle unloading = StartUnloading();
    while (!unloading.Done()) co_await NextFrame();
    FinishUnloading();
}

void GalleryTable::AnimateOutLoaded() const {
    if (GalleryModel* model = loadedGalleryModel.Get()) model->AnimateOut();
}

LoadHandle GalleryTable::StartUnloading() {
    loadedGalleryModel = nullptr;
    LoadHandle unloading = Use<Catalogue>().UnloadScene(loadedSceneInstance.Result());
    loadedSceneInstance.Release();
    return unloading;
}

void GalleryTable::FinishUnloading() {
    isLoaded = false;
    Use<Catalogue>().FreeUnusedAssets();
}

void GalleryTable::PlaceModel() {
    // Only the model of the scene that this table loaded, so that two tables that load at once
    // cannot take each other's.
    Scene* scene = loadedSceneInstance.Result();
    if (!scene) return;
    GalleryModel* model = nullptr;
    for (GalleryModel* candidate : scene->Root().GetComponentsInChildren<GalleryModel>()) {
        if (candidate->GetObject().ActiveInHierarchy() && !candidate->OwnerTable()) {
            model = candidate;
            break;
        }
    }
    if (!model) return;
    model->SetOwnerTable(this);
    loadedGalleryModel = model;
    CarryModel();
    model->Init(*this);
    model->AnimateIn();

    if (GalleryTutorialState* tutorial = FindGalleryTutorial();
        tutorial && !tutorial->ExploringTables()) {
        tutorial->CancelTutorial();
    }
    EventManager::Invoke(GalleryModelLoadedEvent, Ref<GalleryModel>(model));
}

void GalleryTable::LateUpdate() { CarryModel(); }

void GalleryTable::CarryModel() const {
    if (GalleryModel* model = loadedGalleryModel.Get()) {
        model->GetObject().SetWorldPose(GetObject().WorldPose());
    }
}

}  // namespace Game
