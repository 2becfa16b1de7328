/*
 * Builds objects from templates and counts how often the recipe runs and how often a component
 * wakes. The two counts differ on purpose: a copy of a switched-off object runs the recipe without
 * waking anything until it is switched on. An object remembers the recipe it came from, so it can
 * be copied in turn, and one made without a template cannot. A recipe that throws leaves an object
 * that is off and goes at the end of the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Notes where it stood and whether it was on when it woke.
struct Waker final : Component {
    int* wakes = nullptr;
    // A value that no test expects, so a component that did not wake cannot pass for one that woke
    // at the origin.
    Vec3 positionAtAwake{-1};
    void Awake() override {
        positionAtAwake = GetObject().Position();
        if (wakes) ++*wakes;
    }
};

class Templates : public WorldTest {
protected:
    int runs = 0;
    int wakes = 0;
    Template lamp{"Lamp", [this](Object& object) {
                      ++runs;
                      object.AddComponent<Waker>().wakes = &wakes;
                      object.AddChild("Bulb").SetLocalPosition({0, 1, 0});
                  }};
};

TEST_F(Templates, InstantiatingRunsTheRecipeAndWakesWhereItStands) {
    Object& holder = CreateObject("Holder");
    holder.SetPosition({5, 0, 0});

    Object& placed = Instantiate(lamp, Pose{{1, 2, 3}, NoRotation}, &holder);
    EXPECT_EQ(placed.Name(), "Lamp");
    EXPECT_EQ(placed.Parent(), &holder);
    EXPECT_EQ(placed.GetComponent<Waker>()->positionAtAwake, Vec3(1, 2, 3)) << "posed before Awake";
    // The pose is in world space: the holder's 5 along x is not added, and the bulb stands 1 above
    // (1, 2, 3).
    EXPECT_EQ(placed.FindChild("Bulb")->Position(), Vec3(1, 3, 3));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(wakes, 1);

    EXPECT_THROW(Instantiate(Template{"Empty", {}}), std::logic_error);
}

TEST_F(Templates, ACopyRunsTheOriginalsRecipeAgainAndTakesItsNameAndState) {
    Object& original = Instantiate(lamp);
    original.SetName("Renamed");
    original.FindChild("Bulb")->SetName("Changed by hand");
    original.SetActive(false);

    Object& copy = Instantiate(original);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(copy.Name(), "Renamed");
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(wakes, 1) << "a copy of a switched-off original does not wake";
    EXPECT_TRUE(copy.FindChild("Bulb")) << "what the recipe made, not what was done by hand";

    copy.SetActive(true);
    EXPECT_EQ(wakes, 2);
    // Copying a component copies its whole object and gives the matching component of the copy.
    // Its source is itself a copy, so the recipe is passed on.
    Waker& copiedWaker = Instantiate(*copy.GetComponent<Waker>());
    EXPECT_EQ(&copiedWaker.GetObject().GetScene(), &copy.GetScene());
    EXPECT_NE(&copiedWaker, copy.GetComponent<Waker>());
    EXPECT_TRUE(copiedWaker.GetObject().ActiveSelf());
    EXPECT_EQ(wakes, 3);

    EXPECT_THROW(Instantiate(CreateObject("By hand")), std::logic_error);
}

TEST_F(Templates, ARecipeThatThrowsWakesNothingAndItsObjectGoes) {
    const Template broken{"Broken", [this](Object& object) {
                              object.AddComponent<Waker>().wakes = &wakes;
                              // Thrown two levels down, after both components were added: the
                              // exception passes through `AddChild` and `Instantiate` to the
                              // caller, and neither component wakes.
                              object.AddChild("Part", [this](Object& part) {
                                  part.AddComponent<Waker>().wakes = &wakes;
                                  throw std::runtime_error("no bulb");
                              });
                          }};
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    // Held as a `Ref` because the object is freed by the `Step` below, after which a plain pointer
    // could not be asked.
    const Ref<Object> left = LoadedScenes().Active().Root().FindChild("Broken");
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->ActiveInHierarchy());
    Step();
    EXPECT_FALSE(left);
    EXPECT_EQ(wakes, 0);
}

}  // namespace
}  // namespace Testing
