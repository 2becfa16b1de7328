/*
 * Holds references to objects, components and scenes across the end of their targets and checks
 * what they read as. Destroyed objects and components stay reachable until a `Step` ends the
 * frame, while a closed scene is gone at once. Following a null handle throws, but a call made
 * with `Bind` does nothing once its target is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

struct Counter final : Component {
    int count = 0;
    void Add(int amount) { count += amount; }
};

class References : public WorldTest {};

TEST_F(References, HandlesReadNullOnceTheirTargetIsGone) {
    Object& parent = CreateObject("Parent");
    Object& child = parent.AddChild("Child");
    auto& counter = child.AddComponent<Counter>();
    const Ref<Object> parentRef = parent, childRef = child;
    const Ref<Counter> counterRef = counter;
    // Made from another handle and of the base type, it must still compare equal to the counter
    // and turn null together with it.
    const Ref<Component> asBase = counterRef;
    Scene& level = LoadedScenes().Open("Level", {}, SceneMode::Additive);
    const Ref<Scene> sceneRef = level;

    EXPECT_EQ(asBase, &counter);
    Destroy(counter);
    EXPECT_TRUE(counterRef) << "until the end of the frame";
    Step();
    EXPECT_FALSE(counterRef);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(childRef);

    Destroy(parent);
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";

    LoadedScenes().Close(level);
    EXPECT_FALSE(sceneRef);

    // What takes a freed target's place is not mistaken for it.
    for (int i = 0; i < 100; ++i) CreateObject("Newcomer").AddComponent<Counter>();
    // If a handle knew its target by its place alone, one of the hundred newcomers could have
    // brought it back to life.
    EXPECT_FALSE(counterRef);
    EXPECT_FALSE(parentRef);
}

TEST_F(References, FollowingANullHandleThrowsAndBoundCallsFallSilent) {
    auto& counter = Spawn<Counter>();
    const auto add = Bind(counter, &Counter::Add);
    add(2);
    EXPECT_EQ(counter.count, 2);

    const Ref<Counter> handle = counter;
    Destroy(counter);
    Step();
    // `count` cannot be checked here, as the counter no longer exists; that nothing is thrown is
    // all there is to see.
    EXPECT_NO_THROW(add(3));
    EXPECT_THROW(handle->Add(1), std::logic_error);
    EXPECT_THROW((void)*Ref<Counter>(), std::logic_error);
}

}  // namespace
}  // namespace Testing
