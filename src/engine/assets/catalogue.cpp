/*
 * Loads assets and scenes in the background and finishes them on the main thread. A request is
 * queued and its decoding posted to a worker, which writes the result, any failure and held log
 * messages into the request. `Run` later picks up the requests that are ready, and `Finish` opens
 * or closes the scene, sets the status on the shared operation and calls its completion. Unloads
 * take the same queue but have no work for a worker.
 */
#include "engine/assets/catalogue.h"

#include <future>
#include <optional>
#include <stdexcept>

#include "engine/assets/worker_pool.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace Engine {
namespace {

constexpr int WorkerCount = 3;
constexpr int AssetPriority = 0;

}  // namespace

// The worker's task holds a reference to its request, so a request must stay at one address and
// must not be erased before its work is done.
struct Catalogue::Request {
    enum class Kind { Asset, Scene, Unload };

    Kind kind = Kind::Asset;
    std::shared_ptr<LoadOperation> operation = std::make_shared<LoadOperation>();
    std::uint64_t frame = Time::Frame();
    std::string label;
    SceneMode mode = SceneMode::Replace;
    bool superseded = false;

    // The worker fills these, and the main thread reads them once `work` is ready.
    std::future<void> work;
    std::shared_ptr<Asset> asset;
    Recipe recipe;
    std::optional<std::string> failure;
    std::vector<Log::Message> logged;

    bool Ready() const {
        // A request made in frame 10 finishes in frame 11 at the earliest, which leaves the caller
        // the rest of the frame to set a completion on the handle.
        if (frame == Time::Frame()) return false;
        // In a deterministic run the request counts as ready even while the worker is busy;
        // `Finish` then blocks on it, so the frame does not depend on the worker's speed.
        return !work.valid() || World::Current().Settings().deterministic ||
               work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

Catalogue::Catalogue()
    : store(World::Current().Settings().contentFolder),
      workers(std::make_unique<WorkerPool>(WorkerCount)) {}

Catalogue::~Catalogue() = default;

void Catalogue::AddScene(const std::string& label, SceneSource source) {
    sources[label] = std::move(source);
}

void Catalogue::AddLightScene(const std::string& label, Recipe recipe) {
    AddScene(label, [recipe = std::move(recipe)](AssetStore&) { return recipe; });
}

std::vector<std::string> Catalogue::SceneLabels() const {
    std::vector<std::string> labels;
    for (const auto& [label, source] : sources) labels.push_back(label);
    return labels;
}

SceneSource Catalogue::SourceOf(const std::string& label) const {
    if (const auto found = sources.find(label); found != sources.end()) return found->second;
    // An unknown label gives a source that throws. `LoadScene` thus reports it through the handle
    // like any failed load, while `OpenSceneNow` throws it to its caller.
    return [](AssetStore&) -> Recipe { throw std::runtime_error("no scene has this label"); };
}

SceneHandle Catalogue::LoadScene(const std::string& label, SceneMode mode, int priority) {
    Request& request = requests.emplace_back();
    request.kind = Request::Kind::Scene;
    request.label = label;
    request.mode = mode;
    // The source is looked up here and captured by value, so the worker never reads `sources`.
    Post(request, priority,
         [this, &request, source = SourceOf(label)] { request.recipe = source(store); });
    return SceneHandle(request.operation);
}

LoadHandle Catalogue::UnloadScene(Ref<Scene> scene) {
    Request& request = requests.emplace_back();
    request.kind = Request::Kind::Unload;
    request.operation->scene = scene;
    return LoadHandle(request.operation);
}

Scene& Catalogue::OpenSceneNow(const std::string& label, SceneMode mode) {
    return LoadedScenes().Open(label, SourceOf(label)(store), mode);
}

std::shared_ptr<LoadOperation> Catalogue::RequestAsset(AssetJob job) {
    Request& request = requests.emplace_back();
    Post(request, AssetPriority,
         [this, &request, job = std::move(job)] { request.asset = job(store); });
    return request.operation;
}

void Catalogue::Post(Request& request, int priority, std::function<void()> work) {
    // A failure comes over as its message, so that a worker and the main thread never share an
    // exception object: the thread checker cannot see the count that frees one.
    auto task = std::make_shared<std::packaged_task<void()>>([&request, work = std::move(work)] {
        const Log::Holding holding(request.logged);
        try {
            work();
        } catch (const std::exception& error) {
            request.failure = error.what();
        } catch (...) {
            request.failure = "it failed";
        }
    });
    // The future is taken before the task is posted, as the next line moves `task` away. A
    // `packaged_task` cannot be copied; holding it by shared pointer keeps the posted lambda
    // copyable.
    request.work = task->get_future();
    workers->Post(priority, [task = std::move(task)] { (*task)(); });
}

void Catalogue::Run(Phase phase) {
    if (phase != Phase::Loads) return;
    bool sceneActivated = false;
    for (auto request = requests.begin(); request != requests.end();) {
        const bool isScene = request->kind == Request::Kind::Scene;
        // At most one scene request is finished in a call. If scenes A and B are both ready, A
        // goes now and B in a later frame, but assets queued behind B still finish.
        if (!request->Ready() || (isScene && sceneActivated)) {
            ++request;
            continue;
        }
        sceneActivated |= isScene;
        Finish(*request);
        request = requests.erase(request);
    }
}

void Catalogue::Finish(Request& request) {
    LoadOperation& operation = *request.operation;
    // Returns at once unless the run is deterministic. Past this point the worker no longer writes
    // to the request.
    if (request.work.valid()) request.work.wait();
    // Told here, in the frame that the load finishes in, so that a trace does not depend on when
    // the worker ran.
    for (const auto& [type, text] : request.logged) Log::Write(type, text);
    try {
        // Both cases are thrown so that they share the handler below with errors from opening or
        // unloading a scene.
        if (request.failure) throw std::runtime_error(*request.failure);
        if (request.superseded) throw std::runtime_error("its scene was left meanwhile");
        operation.asset = std::move(request.asset);
        // If the scene is already gone, there is nothing to close and the unload succeeds.
        if (request.kind == Request::Kind::Unload && operation.scene) {
            Unload(*operation.scene);
        } else if (request.kind == Request::Kind::Scene) {
            operation.scene = LoadedScenes().Open(request.label, request.recipe, request.mode);
            // Reached only if the scene opened; a failed replacement leaves the earlier additive
            // loads valid.
            if (request.mode == SceneMode::Replace) SupersedeAdditiveLoadsBefore(request);
        }
        operation.status = LoadStatus::Succeeded;
    } catch (const std::exception& error) {
        operation.status = LoadStatus::Failed;
        operation.error = error.what();
    }

    try {
        // Runs after the status is set, on failure too. Taking the callback out first means it
        // runs once at most and its captures are released afterwards; what it throws is logged and
        // leaves the status alone.
        if (const auto completed = std::exchange(operation.completed, nullptr)) completed();
    } catch (...) {
        LogCurrentException("A load's completion");
    }
}

void Catalogue::Unload(Scene& scene) {
    SceneList& scenes = LoadedScenes();
    if (&scene == &scenes.Persistent()) throw std::runtime_error("the persistent objects stay");
    // New objects go to a loaded scene, so one must be left.
    if (scenes.All().size() == 2) throw std::runtime_error("the last loaded scene stays");
    scenes.Close(scene);
}

void Catalogue::SupersedeAdditiveLoadsBefore(const Request& replacing) {
    // Requests are kept in the order they were made; those after it are meant for its scene.
    for (Request& request : requests) {
        if (&request == &replacing) return;
        // With additive A, replacing B and additive C requested in that order, opening B marks A
        // if it is still pending, and A then fails in `Finish`; C stays valid. Asset requests are
        // not marked.
        request.superseded |=
            request.kind == Request::Kind::Scene && request.mode == SceneMode::Additive;
    }
}

void Catalogue::LogLoadFailure(const std::exception& error) {
    Log::Error("Catalogue: {}", error.what());
}

}  // namespace Engine
