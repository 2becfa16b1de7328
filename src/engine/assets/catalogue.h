#pragma once

#include <list>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/load_handle.h"
#include "engine/scene/scene.h"
#include "engine/scene/service.h"

namespace Engine {

class WorkerPool;

/// Makes a scene in two steps. This one runs on a worker, takes what the scene needs from the store
/// and returns a recipe that holds it. The recipe then fills the scene's root on the main thread.
/// If either throws, the load fails. What the first logs is told as the load finishes.
using SceneSource = std::function<Recipe(AssetStore&)>;

/// Loads scenes by label and assets by address in the background. A request never finishes in its
/// own frame, and at most one scene is activated a frame.
class Catalogue final : public Service {
public:
    static constexpr int DefaultScenePriority = 100;

    Catalogue();
    ~Catalogue() override;

    /// A later source for a label replaces the earlier one.
    void AddScene(const std::string& label, SceneSource source);
    /// For a scene that has nothing heavy to read.
    void AddLightScene(const std::string& label, Recipe recipe);
    bool HasScene(const std::string& label) const { return sources.contains(label); }
    std::vector<std::string> SceneLabels() const;

    /// A failed load leaves the loaded scenes standing. A replacing load fails the additive loads
    /// requested before it and still under way, which were meant for the scenes that it ends.
    SceneHandle LoadScene(const std::string& label, SceneMode mode,
                          int priority = DefaultScenePriority);
    /// Destroys the scene at the start of the next frame. One that is gone already succeeds too;
    /// the persistent objects and the last loaded scene fail.
    LoadHandle UnloadScene(Ref<Scene> scene);
    /// Loads a scene before it returns; throws on failure. Only between frames.
    Scene& OpenSceneNow(const std::string& label, SceneMode mode = SceneMode::Replace);

    template <typename T>
    AssetHandle<T> Load(const std::string& address) {
        return AssetHandle<T>(
            RequestAsset([address](AssetStore& from) { return from.Get<T>(address); }));
    }

    /// For recipes: blocks until it is decoded. On failure it logs an error and gives null.
    template <typename T>
    std::shared_ptr<T> LoadNow(const std::string& address) {
        try {
            return store.Get<T>(address);
        } catch (const std::exception& error) {
            LogLoadFailure(error);
            return nullptr;
        }
    }

    void FreeUnusedAssets() { store.FreeUnused(); }

private:
    using AssetJob = std::function<std::shared_ptr<Asset>(AssetStore&)>;
    struct Request;

    void Run(Phase phase) override;
    std::shared_ptr<LoadOperation> RequestAsset(AssetJob job);
    SceneSource SourceOf(const std::string& label) const;
    void Post(Request& request, int priority, std::function<void()> work);
    void Finish(Request& request);
    void Unload(Scene& scene);
    void SupersedeAdditiveLoadsBefore(const Request& replacing);
    static void LogLoadFailure(const std::exception& error);

    AssetStore store;
    std::map<std::string, SceneSource> sources;
    std::list<Request> requests;
    std::unique_ptr<WorkerPool> workers;  ///< Last, so that it stops before what its jobs use ends.
};

/// Short for `Use<Catalogue>().LoadNow<T>(address)`.
template <typename T>
std::shared_ptr<T> LoadAsset(const std::string& address) {
    return Use<Catalogue>().LoadNow<T>(address);
}

}  // namespace Engine
