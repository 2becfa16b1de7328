/*
 * Closes a scene whose component, in its last hooks, moves an object out of the scene, destroys
 * one in another scene and creates a new one. The test then checks that each change held although
 * the scene itself is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::IsEmpty;

/// As its scene closes, it saves its child into the persistent objects, destroys an object of
/// another scene and makes a new one.
struct Rescuer final : Component {
    Ref<Object> rescued;
    Ref<Object> victim;
    void OnDisable() override {
        // Runs before the scene's objects are destroyed, so the child leaves in time. Its own
        // component must come through active and enabled.
        if (rescued) KeepAcrossScenes(*rescued);
    }
    void OnDestroy() override {
        if (victim) Destroy(*victim);
        // New objects go to the active scene. The closing one was opened additively and is not
        // active, so this object outlasts it.
        CreateObject("Made in an ending");
    }
};

struct Live final : Component {};

class ClosingScenes : public WorldTest {};

TEST_F(ClosingScenes, ItsLastHooksMayChangeOtherScenes) {
    const Ref<Object> victim = CreateObject("Victim");
    Ref<Object> rescued, doomed;
    Scene& level = LoadedScenes().Open(
        "Level",
        [&](Object& root) {
            Object& holder = root.AddChild("Holder");
            rescued = holder.AddChild("Rescued");
            rescued->AddComponent<Live>();
            auto& rescuer = holder.AddComponent<Rescuer>();
            rescuer.rescued = rescued;
            rescuer.victim = victim;
            doomed = root.AddChild("Doomed");
            doomed->AddComponent<Live>();
        },
        SceneMode::Additive);
    // Destroyed just before the close, without a step between, so that the scene meets an object
    // already on its way out.
    Destroy(*doomed);

    LoadedScenes().Close(level);
    EXPECT_FALSE(doomed) << "already condemned, it went with its scene";
    ASSERT_TRUE(rescued);
    EXPECT_EQ(&rescued->GetScene(), &LoadedScenes().Persistent());
    EXPECT_TRUE(rescued->GetComponent<Live>()->ActiveAndEnabled());
    EXPECT_TRUE(LoadedScenes().Active().Root().FindChild("Made in an ending"));

    Step();
    EXPECT_FALSE(victim);
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
}  // namespace Testing
