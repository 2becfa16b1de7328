/*
 * Tests how components are found by type: one, all, visited in turn or cached. Searches follow the
 * order of scenes and hierarchy, while ForEach goes by age and takes only active and enabled
 * components. The tests change the tree between searches, so a result that was kept too long would
 * show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Tagged {
    virtual ~Tagged() = default;
    virtual std::string Tag() const = 0;
};

// Found under its own type and under the plain interface Tagged, so the same objects can be used
// to compare both kinds of search.
struct Marker : Component, Tagged {
    explicit Marker(std::string tag) : tag(std::move(tag)) {}
    std::string Tag() const override { return tag; }
    std::string tag;
};

struct Special final : Marker {
    using Marker::Marker;
};

/// Keeps its object across scene loads, as the application's singletons do.
struct Keeper final : Component {
    // Moves the object while its scene is still being opened, so it is already persistent when
    // Open returns.
    void Awake() override { KeepAcrossScenes(GetObject()); }
};

std::vector<std::string> Tags(const std::vector<Marker*>& markers) {
    std::vector<std::string> tags;
    for (const Marker* marker : markers) tags.push_back(marker->tag);
    return tags;
}

class Finding : public WorldTest {
protected:
    Marker& Mark(Object& object, std::string tag) {
        return object.AddComponent<Marker>(std::move(tag));
    }

    std::vector<std::string> Visited() {
        std::vector<std::string> tags;
        ForEach<Tagged>([&](Tagged& tagged) { tags.push_back(tagged.Tag()); });
        return tags;
    }
};

TEST_F(Finding, GoesByLoadedScenesThenHierarchyThenPersistentObjects) {
    // Made in the reverse of the order of finding, to show that making them has no say.
    Object& kept = CreateObject("Kept");
    // Moved before its marker is added, so the marker is the oldest and yet comes last in a
    // search.
    KeepAcrossScenes(kept);
    Mark(kept, "persistent");
    Scene& second = LoadedScenes().Open("Second", {}, SceneMode::Additive);
    Mark(second.Root().AddChild("B"), "second scene");
    EXPECT_EQ(Find<Marker>()->tag, "second scene") << "the index is made by the first search";

    Object& a = CreateObject("A");
    Object& a1 = a.AddChild("A1");
    Object& a2 = a.AddChild("A2");
    Mark(a2, "A2");
    Mark(a1.AddChild("A11"), "A11");
    Mark(a, "A");
    EXPECT_EQ(Find<Marker>()->tag, "A") << "and kept up to date after it";
    EXPECT_THAT(Tags(FindAll<Marker>()),
                ElementsAre("A", "A11", "A2", "second scene", "persistent"));

    // A2 moves ahead of A1, and with A1 switched off its child A11 is inactive too. The default
    // search therefore drops A11, and the full one lists it after A2.
    a2.SetSiblingIndex(0);
    a1.SetActive(false);
    a.GetComponent<Marker>()->SetEnabled(false);
    EXPECT_THAT(Tags(FindAll<Marker>()), ElementsAre("A", "A2", "second scene", "persistent"))
        << "a disabled component on an active object is found";
    EXPECT_THAT(Tags(FindAll<Marker>(Include::Inactive)),
                ElementsAre("A", "A2", "A11", "second scene", "persistent"));
    // A is missing because its marker is disabled and A11 because its parent is off. The markers
    // left come in the order in which they were added.
    EXPECT_THAT(Visited(), ElementsAre("persistent", "second scene", "A2"))
        << "active and enabled ones, oldest first, though first asked for when all were made";

    Destroy(a);
    Step();
    EXPECT_THAT(Tags(FindAll<Marker>(Include::Inactive)),
                ElementsAre("second scene", "persistent"));
    // There are plain markers but no Special, and a search for the derived type must not return
    // its base.
    EXPECT_EQ(Find<Special>(), nullptr);
}

TEST_F(Finding, BaseClassesFindDerivedOnesAndCachedSingletonsLookAgainWhenGone) {
    Object& first = CreateObject("First");
    Mark(first, "plain");
    first.AddComponent<Special>("special");
    EXPECT_EQ(Find<Special>()->tag, "special");
    EXPECT_EQ(FindAll<Marker>().size(), 2);

    Special* cached = FindCached<Special>();
    EXPECT_EQ(cached, Find<Special>());
    // Puts another object first in the scene, which must not disturb the cached result.
    CreateObject("Before").SetSiblingIndex(0);
    EXPECT_EQ(FindCached<Special>(), cached);
    Destroy(*cached);
    Step();
    // The cache must notice that its component is gone and give null, not the old pointer. That
    // null is not kept either: the next call finds the new one.
    EXPECT_EQ(FindCached<Special>(), nullptr);
    Special& next = CreateObject("Next").AddComponent<Special>("next");
    EXPECT_EQ(FindCached<Special>(), &next);
}

TEST_F(Finding, PersistentObjectsOutliveAReplacingLoad) {
    int ended = 0;
    struct Mortal final : Component {
        int* ended = nullptr;
        void OnDestroy() override { ++*ended; }
    };
    LoadedScenes().Open("Main", [&](Object& root) {
        root.AddChild("App").AddComponent<Keeper>();
        root.AddChild("Scenery").AddComponent<Mortal>().ended = &ended;
    });
    // Falls back to null so that a missing keeper fails the assertion below instead of being
    // dereferenced here.
    Object* app = Find<Keeper>() ? &Find<Keeper>()->GetObject() : nullptr;
    ASSERT_TRUE(app);
    EXPECT_EQ(&app->GetScene(), &LoadedScenes().Persistent());

    // Also makes a search for this type happen before the load, so that the later one shows
    // whether the results were brought up to date.
    EXPECT_EQ(FindAll<Mortal>().size(), 1);
    // Opened without a mode, this replaces the loaded scene, so Scenery ends at once and without a
    // step.
    LoadedScenes().Open("Gallery", [](Object& root) { root.AddChild("Table"); });
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(FindAll<Mortal>(Include::Inactive), testing::IsEmpty()) << "the index forgets them";
    EXPECT_EQ(Find<Keeper>(), app->GetComponent<Keeper>());
    // The two are Gallery and the scene of the persistent objects, which is counted as well.
    ASSERT_EQ(LoadedScenes().All().size(), 2);
    EXPECT_EQ(LoadedScenes().Active().Name(), "Gallery");
    EXPECT_EQ(CreateObject("New").GetScene().Name(), "Gallery")
        << "new objects go to the active one";
}

}  // namespace
}  // namespace Testing
