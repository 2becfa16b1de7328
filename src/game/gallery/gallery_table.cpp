#include "game/gallery/gallery_table.h"

#include "engine/assets/catalogue.h"
#include "game/core/scene_load_log.h"
#include "game/events/event_manager.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_tutorial_state.h"

namespace Game {

using namespace Engine;

namespace {

GalleryModel* FirstUnownedModel(const Scene* scene) {
    if (!scene) return nullptr;
    for (GalleryModel* model : scene->Root().GetComponentsInChildren<GalleryModel>()) {
        if (model->GetObject().ActiveInHierarchy() && !model->OwnerTable()) return model;
    }
    return nullptr;
}

}  // namespace

void GalleryTable::LoadGalleryModel(const std::string& sceneName) { Take({sceneName}); }

void GalleryTable::UnloadGalleryModel() { Take({.unload = true}); }

void GalleryTable::Take(Request request) {
    if (routine.Running()) {
        waitingRequest = std::move(request);
        return;
    }
    waitingRequest.reset();
    CarryOut(std::move(request));
}

void GalleryTable::CarryOut(Request request) {
    if (request.unload) {
        routine = StartRoutine(UnloadGalleryModelAsync());
    } else if (!GetObject().ActiveInHierarchy()) {
        // A table that is off runs no routine, so nothing would ever come of the load.
        GalleryModelMissed.Invoke(*this);
    } else {
        routine = StartRoutine(LoadGalleryModelAsync(std::move(request.sceneName)));
    }
}

Routine GalleryTable::LoadGalleryModelAsync(std::string label) {
    if (isLoaded) {
        AnimateOutLoaded();
        co_await Seconds(UnloadWait);
        LoadHandle unloading = StartUnloading();
        while (!unloading.Done()) co_await NextFrame();
        FinishUnloading();
    }
    // Held by the table rather than the routine, so that a switch-off cannot lose the scene.
    loadingSceneInstance = Use<Catalogue>().LoadScene(label, SceneMode::Additive, ScenePriority);
    while (!loadingSceneInstance.Done()) co_await NextFrame();
    const SceneHandle loading = std::exchange(loadingSceneInstance, {});
    // A failure says why, so that a missing or damaged model is named.
    LogSceneLoad(label, loading);
    if (loading.Succeeded()) {
        isLoaded = true;
        loadedSceneInstance = loading;
        PlaceModel();
    } else {
        isLoaded = false;
        GalleryModelMissed.Invoke(*this);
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
    // The scene goes whether or not the routine lives to see it.
    isLoaded = false;
    return unloading;
}

void GalleryTable::FinishUnloading() { Use<Catalogue>().FreeUnusedAssets(); }

void GalleryTable::PlaceModel() {
    // Only the model of the scene that this table loaded, so that two tables that load at once
    // cannot take each other's.
    GalleryModel* model = FirstUnownedModel(loadedSceneInstance.Result());
    if (!model) return GalleryModelMissed.Invoke(*this);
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

void GalleryTable::LateUpdate() {
    if (waitingRequest && !routine.Running()) {
        Request request = std::move(*waitingRequest);
        waitingRequest.reset();
        CarryOut(std::move(request));
    }
    CarryModel();
}

void GalleryTable::OnDisable() {
    // Only a switch-off stops the routine; a table that is merely disabled goes on with it.
    if (routine.Running()) return;
    const bool loadDropped =
        loadingSceneInstance.Valid() || (waitingRequest && !waitingRequest->unload);
    waitingRequest.reset();
    if (loadingSceneInstance.Valid()) {
        abandonedLoads.push_back(std::exchange(loadingSceneInstance, {}));
        CallLater(&GalleryTable::UnloadAbandonedScenes, 0);
    }
    if (loadDropped) GalleryModelMissed.Invoke(*this);
}

void GalleryTable::UnloadAbandonedScenes() {
    std::erase_if(abandonedLoads, [](const SceneHandle& load) {
        if (!load.Done()) return false;
        if (Scene* scene = load.Result()) Use<Catalogue>().UnloadScene(scene);
        return true;
    });
    // Delayed calls outlive a switch-off, where the table's own routines do not.
    if (!abandonedLoads.empty()) CallLater(&GalleryTable::UnloadAbandonedScenes, 0);
}

void GalleryTable::CarryModel() const {
    if (GalleryModel* model = loadedGalleryModel.Get()) {
        model->GetObject().SetWorldPose(GetObject().WorldPose());
    }
}

}  // namespace Game
