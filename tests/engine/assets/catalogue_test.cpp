/*
 * Drives scene and asset loading frame by frame and checks what the handles, the list of loaded
 * scenes and the log say after each step. The Loading fixture writes a small content folder,
 * builds a World over it and registers scenes that succeed, throw or ask for an absent file. A
 * test requests a load, calls world.Step() to let it finish and then reads the handle. The world
 * is deterministic by default, so tests can count frames exactly. LoadingInItsOwnTime turns that
 * off and holds workers on a promise, so its test waits with StepUntilDone instead.
 */
#include "engine/assets/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/assets/text_resource.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/time.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A text file as an asset. Text that begins "corrupt" does not decode.
struct Note final : Asset {
    // Counts successful decodes over the whole process and is not reset between tests, so a test
    // has to compare it with a value it read beforehand.
    static inline std::atomic<int> decoded = 0;
    std::string text;

    // A file that cannot be read and one marked corrupt throw the same word, which the test of
    // broken notes looks for behind the address in the handle's error.
    static std::shared_ptr<Note> Decode(const std::filesystem::path& file) {
        std::optional<std::string> text = ReadFile(file);
        if (!text || text->starts_with("corrupt")) throw std::runtime_error("unreadable");
        ++decoded;
        auto note = std::make_shared<Note>();
        note->text = *text;
        return note;
    }
};

/// Runs a request from inside `Update`, to show when it finishes.
struct Requester final : Component {
    std::function<void()> request;
    void Update() override {
        // The member is emptied before the call, so a request runs in one frame only, and one that
        // it stores meanwhile is kept for the next Update.
        if (request) std::exchange(request, nullptr)();
    }
};

// Counts its own end through a pointer that has to be set before the object is destroyed, since
// OnDestroy follows it without a check.
struct Mortal final : Component {
    int* ended = nullptr;
    void OnDestroy() override { ++*ended; }
};

// Keeps the order of All(), which the tests compare as a whole: the scene of persistent objects is
// listed too, and they expect it last.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : LoadedScenes().All()) names.push_back(scene->Name());
    return names;
}

class Loading : public testing::Test {
protected:
    // Writing the files after the world is built is early enough, because nothing is loaded until
    // a test asks for it.
    explicit Loading(bool deterministic = true)
        : world({.contentFolder = root.Path() / "content",
                 .dataFolder = root.Path() / "data",
                 .deterministic = deterministic}) {
        // Lies beside the content folder, so "../secret.txt" names a file that does exist, and
        // refusing it differs from merely not finding it.
        root.Write("secret.txt", "outside");
        root.Write("content/notes/hello.txt", "hi");
        root.Write("content/notes/broken.txt", "corrupt");
        // The first three bytes are the UTF-8 byte order mark, which LoadTextResource has to drop.
        // The last escape ends at the "w" only because that is no hexadecimal digit; text starting
        // with a to f would be swallowed by it.
        root.Write("content/resources/strings.txt", "\xEF\xBB\xBFwithout its mark");
        catalogue.AddLightScene("gallery", [this](Object& top) {
            top.AddChild("Table").AddComponent<Mortal>().ended = &ended;
        });
        // Loading has two stages: this function reads through the store, and the recipe it returns
        // fills the scene's root later. The recipe captures the shared pointer by value, which
        // keeps the note alive in between.
        catalogue.AddScene("model", [](AssetStore& store) -> Recipe {
            const std::shared_ptr<Note> note = store.Get<Note>("notes/hello.txt");
            return [note](Object& top) { top.AddChild(note->text); };
        });
        // Adds a child before throwing, so that the failed load leaves something half built which
        // must not show up among the loaded scenes.
        catalogue.AddLightScene("throws", [](Object& top) {
            top.AddChild("Half");
            throw std::runtime_error("half made");
        });
        // An int is no std::exception, so a handler for that type alone would miss it; the load
        // must still fail with a text in Error().
        catalogue.AddScene("throws no exception", [](AssetStore&) -> Recipe { throw 7; });
        catalogue.AddScene("missing", [](AssetStore& store) -> Recipe {
            store.Get<Note>("notes/absent.txt");
            return {};
        });
    }

    /// Runs frames until `handle` is done, for loads whose workers take their own time.
    void StepUntilDone(const LoadHandle& handle) {
        // The time limit turns a load that never ends into a failed check instead of a hanging
        // test. Nothing is reported here, so the caller has to look at the handle afterwards.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!handle.Done() && std::chrono::steady_clock::now() < giveUp) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Has to stay above world: members are built in this order and the world's folders are made
    // from this path. Destruction runs in reverse, so the folder also outlives the world.
    TemporaryFolder root;
    LogCapture log;
    World world;
    Catalogue& catalogue = Use<Catalogue>();
    int ended = 0;
};

TEST_F(Loading, ScenesComeByLabelAtMostOneAFrameAndNeverInTheFrameOfTheRequest) {
    SceneHandle gallery;
    Requester& requester = CreateObject("Requester").AddComponent<Requester>();
    // The request is made within a Step, so that Step leaves it pending and the following one
    // completes it. The loads further down are requested between frames and can finish in the very
    // next Step.
    requester.request = [&] { gallery = catalogue.LoadScene("gallery", SceneMode::Replace); };
    world.Step();
    EXPECT_EQ(gallery.Status(), LoadStatus::Pending) << "not in the frame of the request";
    world.Step();
    ASSERT_TRUE(gallery.Succeeded());
    EXPECT_THAT(SceneNames(), ElementsAre("gallery", "Persistent"));
    EXPECT_TRUE(gallery.Result()->Root().FindChild("Table"));

    const SceneHandle first = catalogue.LoadScene("model", SceneMode::Additive);
    // The same label loaded twice gives two scenes of the same name, not one shared scene.
    const SceneHandle second = catalogue.LoadScene("model", SceneMode::Additive);
    world.Step();
    EXPECT_TRUE(first.Succeeded());
    EXPECT_FALSE(second.Done()) << "one scene a frame";
    world.Step();
    EXPECT_TRUE(second.Succeeded());
    EXPECT_THAT(SceneNames(), ElementsAre("gallery", "model", "model", "Persistent"));
    EXPECT_TRUE(first.Result()->Root().FindChild("hi")) << "made from what its worker read";

    const LoadHandle unloaded = catalogue.UnloadScene(*first.Result());
    // Having nothing to unload counts as success.
    const LoadHandle gone = catalogue.UnloadScene(nullptr);
    EXPECT_TRUE(first.Result()) << "until the next frame";
    world.Step();
    EXPECT_TRUE(unloaded.Succeeded());
    EXPECT_TRUE(gone.Succeeded());
    // A handle does not keep its scene alive: Result() turns null once the scene is unloaded.
    EXPECT_EQ(first.Result(), nullptr);

    const SceneHandle again = catalogue.LoadScene("gallery", SceneMode::Replace);
    world.Step();
    EXPECT_TRUE(again.Succeeded());
    // Only the first gallery's Mortal has ended; the one in the gallery that replaced it still
    // lives.
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(SceneNames(), ElementsAre("gallery", "Persistent"));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Loading, AFailedLoadLeavesTheCurrentSceneStanding) {
    catalogue.OpenSceneNow("gallery");
    // Labels are matched whole: the last two differ from "gallery" only by a path prefix and fail
    // just as "unknown" does.
    for (const char* label :
         {"throws", "throws no exception", "missing", "unknown", "../gallery", "/gallery"}) {
        SCOPED_TRACE(label);
        // A successful Replace would end the gallery, so the unchanged names and the count of 0
        // show that the old scene is not given up before the new one is made.
        const SceneHandle handle = catalogue.LoadScene(label, SceneMode::Replace);
        world.Step();
        EXPECT_EQ(handle.Status(), LoadStatus::Failed);
        EXPECT_FALSE(handle.Error().empty());
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_THAT(SceneNames(), ElementsAre("gallery", "Persistent"));
        EXPECT_EQ(ended, 0);
    }
    // There is no handle here to carry the error, so the scene's own exception reaches the caller.
    EXPECT_THROW(catalogue.OpenSceneNow("throws"), std::runtime_error);
    EXPECT_THAT(SceneNames(), ElementsAre("gallery", "Persistent"));
}

TEST_F(Loading, WhatALoadLogsOnItsWorkerIsToldOnTheMainThreadAsTheLoadFinishes) {
    catalogue.AddScene("chatty", [](AssetStore&) -> Recipe {
        Log::Warning("a picture is missing");
        return [](Object&) {};
    });
    // The warning comes before the exception, and it must be told even though the load fails.
    catalogue.AddScene("chatty and broken", [](AssetStore&) -> Recipe {
        Log::Warning("the plan is missing");
        throw std::runtime_error("no plan");
    });
    struct Listener final : Referent {
        std::vector<std::thread::id> threads;
    } listener;
    // Notes the thread on which each message is delivered. The warnings are issued inside the
    // loading functions, yet every delivery has to happen on the test's own thread.
    Log::MessageLogged().Subscribe(&listener, [&](const std::string&, const std::string&, LogType) {
        listener.threads.push_back(std::this_thread::get_id());
    });

    const SceneHandle chatty = catalogue.LoadScene("chatty", SceneMode::Additive);
    const SceneHandle broken = catalogue.LoadScene("chatty and broken", SceneMode::Additive);
    StepUntilDone(chatty);
    StepUntilDone(broken);
    EXPECT_TRUE(chatty.Succeeded());
    EXPECT_THAT(broken.Error(), HasSubstr("no plan"));
    // Exactly two entries: the exception's text "no plan" stays in the handle and is not logged as
    // a further problem.
    EXPECT_THAT(log.problems, ElementsAre("a picture is missing", "the plan is missing"));
    EXPECT_THAT(listener.threads, Each(std::this_thread::get_id()));
}

TEST_F(Loading, TheLastSceneCannotBeUnloadedNorThePersistentObjects) {
    Object& kept = CreateObject("Kept");
    KeepAcrossScenes(kept);
    // Shows after the refused unload whether the object still exists, which a plain reference
    // could not tell.
    const Ref<Object> keptRef = kept;
    const LoadHandle persistent = catalogue.UnloadScene(LoadedScenes().Persistent());
    const LoadHandle only = catalogue.UnloadScene(LoadedScenes().Active());
    world.Step();
    EXPECT_EQ(persistent.Status(), LoadStatus::Failed);
    EXPECT_EQ(only.Status(), LoadStatus::Failed);
    EXPECT_TRUE(keptRef);
    // The empty name belongs to the scene the world starts with, as this test loads none.
    EXPECT_THAT(SceneNames(), ElementsAre("", "Persistent"));
    EXPECT_EQ(&CreateObject("New").GetScene(), &LoadedScenes().Active());
}

TEST_F(Loading, AssetsComeByAddressThroughHandles) {
    AssetHandle<Note> hello = catalogue.Load<Note>("notes/hello.txt");
    const AssetHandle<Note> same = catalogue.Load<Note>("notes/hello.txt");
    AssetHandle<Note> released = catalogue.Load<Note>("notes/hello.txt");
    const AssetHandle<Note> broken = catalogue.Load<Note>("notes/broken.txt");
    const AssetHandle<Note> absent = catalogue.Load<Note>("notes/absent.txt");
    std::vector<std::string> completed;
    hello.OnCompleted([&](const AssetHandle<Note>& done) {
        completed.push_back(fmt::format("{} in frame {}", done.Result()->text, Time::Frame()));
    });
    // Released before the load finishes, so this callback must never run; "released" is missing
    // from the lists compared below.
    released.OnCompleted([&](const AssetHandle<Note>&) { completed.emplace_back("released"); });
    released.Release();
    EXPECT_EQ(hello.Status(), LoadStatus::Pending);
    EXPECT_EQ(released.Status(), LoadStatus::Failed) << "a released handle reads as failed";

    world.Step();
    ASSERT_TRUE(hello.Succeeded());
    // Decode does not set the name; it comes from the address without folder and extension, so
    // "notes/hello.txt" gives "hello".
    EXPECT_EQ(hello.Result()->name, "hello");
    EXPECT_EQ(hello.Result(), same.Result()) << "one copy of each";
    EXPECT_THAT(completed, ElementsAre("hi in frame 1"));
    // No frame passes between this call and the check, so a callback added to a finished handle
    // runs within OnCompleted itself.
    hello.OnCompleted([&](const AssetHandle<Note>&) { completed.emplace_back("at once"); });
    EXPECT_THAT(completed, ElementsAre("hi in frame 1", "at once"));
    EXPECT_EQ(broken.Status(), LoadStatus::Failed);
    EXPECT_THAT(broken.Error(), HasSubstr("notes/broken.txt: unreadable"));
    EXPECT_THAT(absent.Error(), HasSubstr("notes/absent.txt: not found"));
    EXPECT_EQ(absent.Result(), nullptr);
    EXPECT_THAT(log.problems, IsEmpty()) << "the handle's owner says what it makes of a failure";
}

TEST_F(Loading, WhatNothingUsesIsFreed) {
    AssetHandle<Note> handle = catalogue.Load<Note>("notes/hello.txt");
    world.Step();
    // A weak pointer watches the note without being one of its users.
    const std::weak_ptr<Note> watch = handle.Result();
    std::shared_ptr<Note> held = catalogue.LoadNow<Note>("notes/hello.txt");
    EXPECT_EQ(held, watch.lock());
    // At this first pass both the handle and the pointer hold the note; at the second only the
    // handle does.
    catalogue.FreeUnusedAssets();
    held.reset();
    catalogue.FreeUnusedAssets();
    EXPECT_FALSE(watch.expired()) << "its handle still holds it";

    handle.Release();
    catalogue.FreeUnusedAssets();
    EXPECT_TRUE(watch.expired());
    // The counter goes up only if the file is decoded again, which proves that the store did not
    // keep a copy.
    const int before = Note::decoded;
    EXPECT_NE(catalogue.LoadNow<Note>("notes/hello.txt"), nullptr);
    EXPECT_EQ(Note::decoded, before + 1) << "freed, so read again";
}

TEST_F(Loading, NothingOutsideTheContentFolderIsReached) {
    const std::string secret = (root.Path() / "secret.txt").string();
    // The first three lead to the secret file that exists, two by climbing and one by an absolute
    // path. The empty address names no file, and "notes/.." is the content folder itself.
    for (const std::string& address :
         {std::string("../secret.txt"), std::string("notes/../../secret.txt"), secret,
          std::string(""), std::string("notes/..")}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(catalogue.LoadNow<Note>(address), nullptr);
        const AssetHandle<Note> handle = catalogue.Load<Note>(address);
        world.Step();
        EXPECT_THAT(handle.Error(), HasSubstr("not found"));
    }
    // One entry for each of the five addresses, so the refused handles of Load have added none.
    EXPECT_EQ(log.problems.size(), 5) << "each refusal of LoadNow is logged";

    // The path is given without the resources folder and the .txt extension.
    EXPECT_EQ(LoadTextResource("strings"), "without its mark");
    // "../resources/strings" would lead back to the very file read above, yet it is refused
    // because it leaves the folder on its way.
    for (const std::string& path :
         {std::string("../../secret"), (root.Path() / "secret").string(),
          std::string("../resources/strings"),
          "localization/" + std::string("../../../secret") + "/localization"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(LoadTextResource(path), std::nullopt);
    }
}

/// Workers that take their own time, as in a real run.
class LoadingInItsOwnTime : public Loading {
protected:
    LoadingInItsOwnTime() : Loading(false) {
        // The worker waits on its own copy of the shared future, so a single Open() lets every
        // waiting worker go.
        catalogue.AddScene("slow", [gate = released](AssetStore&) -> Recipe {
            gate.wait();
            return [](Object& top) { top.AddChild("Slow"); };
        });
    }
    // A worker still waiting at the end would never let the catalogue stop.
    ~LoadingInItsOwnTime() override {
        // Setting a promise twice throws, and a throw from a destructor ends the program, hence
        // the flag. This body runs before the base class takes the world down.
        if (!opened) release.set_value();
    }

    // May be called once per test, because a second set_value would throw std::future_error.
    void Open() {
        release.set_value();
        opened = true;
    }

    // Has to be declared before released, which is initialized from it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool opened = false;
};

TEST_F(LoadingInItsOwnTime, AReplacingLoadFailsOnlyTheAdditiveLoadsRequestedBeforeIt) {
    // Both additive loads wait until the replacing one is done, on workers of their own.
    const SceneHandle before = catalogue.LoadScene("slow", SceneMode::Additive);
    const SceneHandle gallery = catalogue.LoadScene("gallery", SceneMode::Replace);
    const SceneHandle after = catalogue.LoadScene("slow", SceneMode::Additive);
    StepUntilDone(gallery);
    ASSERT_TRUE(gallery.Succeeded());
    EXPECT_FALSE(before.Done() || after.Done());

    // Both slow workers now finish with the same recipe, so only the order of the requests decides
    // that the first load fails and the second joins the gallery.
    Open();
    StepUntilDone(before);
    StepUntilDone(after);
    EXPECT_THAT(before.Error(), HasSubstr("its scene was left"));
    EXPECT_TRUE(after.Succeeded()) << "it was meant for the new scene";
    EXPECT_THAT(SceneNames(), ElementsAre("gallery", "slow", "Persistent"));
}

}  // namespace
}  // namespace Testing
