#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/ref.h"

namespace Engine {

class Scene;

enum class LoadStatus { Pending, Succeeded, Failed };

/// What the catalogue and the handles of one request share. Main thread only.
struct LoadOperation {
    LoadStatus status = LoadStatus::Pending;
    std::string error;
    std::shared_ptr<Asset> asset;
    Ref<Scene> scene;
    std::function<void()> completed;
};

/// Follows one request to the catalogue. An empty or released handle reads as failed.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation)
        : operation(std::move(operation)) {}

    bool Valid() const { return operation != nullptr; }
    LoadStatus Status() const { return operation ? operation->status : LoadStatus::Failed; }
    bool Done() const { return Status() != LoadStatus::Pending; }
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
    std::string Error() const { return operation ? operation->error : std::string(); }

    /// Lets go of the result. If the load is still running, its completion calls nothing.
    void Release() {
        if (operation) operation->completed = nullptr;
        operation.reset();
    }

protected:
    std::shared_ptr<LoadOperation> operation;
};

template <typename T>
class AssetHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// Null until the load has succeeded.
    std::shared_ptr<T> Result() const {
        return operation ? std::static_pointer_cast<T>(operation->asset) : nullptr;
    }

    /// Sets the one callback for the load's end, or calls it now if that has come. Use `Bind`.
    void OnCompleted(std::function<void(const AssetHandle&)> callback) {
        if (Done()) return callback(*this);
        operation->completed = [callback = std::move(callback), weak = std::weak_ptr(operation)] {
            callback(AssetHandle(weak.lock()));
        };
    }
};

class SceneHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// Null until the load has succeeded, and again once the scene is unloaded.
    Scene* Result() const { return operation ? operation->scene.Get() : nullptr; }
};

}  // namespace Engine
