/*
 * Checks when the gallery's tour object is switched on: after the room's models are in, with no
 * menu open and no first video still waiting. Each test meets these conditions one by one and
 * steps frames between them.
 */
#include "game/tutorial/gallery_tutorial_gate.h"

#include "game/gallery/gallery_test.h"
#include "game/menus/in_game_menu.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"

namespace Testing {
namespace {

class Gate : public GalleryTest {
protected:
    Gate() {
        StartGallery();
        // The tour is a bare object, switched off before the gate exists, so its active flag shows
        // the gate's work.
        tour = Engine::CreateObject("Tour");
        tour->SetActive(false);
        auto& gate = Spawn<GalleryTutorialGate>();
        gate.tutorial = tour;
        gate.room = Room();
    }

    Engine::Ref<Object> tour;
};

TEST_F(Gate, OpensOnceTheRoomsModelsAreInAndNoMenuIsOpen) {
    auto& menu = Engine::CreateObject("Menu").AddComponent<InGameMenu>();
    menu.content = menu.GetObject().AddChild("Content");
    menu.content->SetActive(false);

    Step();
    EXPECT_FALSE(tour->ActiveSelf()) << "while the room opens its models";
    UntilShown(0);
    Step();
    EXPECT_FALSE(tour->ActiveSelf()) << "the second is still to come";
    // The menu opens before the second model arrives, so that it alone holds the gate once the
    // models are in.
    menu.Open(false);
    EXPECT_GT(UntilShown(1), 0);
    Step(3);
    EXPECT_FALSE(tour->ActiveSelf()) << "a menu is open";
    menu.Close(false);
    Step();
    EXPECT_TRUE(tour->ActiveSelf());
}

TEST_F(Gate, WaitsForTheFirstVideoTutorialToBeCalled) {
    // What the room holds; the first run ever calls the video 3.5 s after the room's first frame.
    GalleryRoomTutorialActivator::TutorialPlayed = false;
    auto& video = Spawn<GalleryRoomTutorialActivator>();
    UntilShown(1);
    Step();
    EXPECT_TRUE(video.Waiting());
    EXPECT_FALSE(tour->ActiveSelf());
    // The loop gives up after 360 frames, so a video that is never called fails the last check
    // instead of hanging the test.
    for (int frame = 0; frame < 5 * 72 && video.Waiting(); ++frame) Step();
    EXPECT_FALSE(tour->ActiveSelf()) << "on the frame of the call";
    Step();
    EXPECT_TRUE(tour->ActiveSelf()) << "without a scene menu, no menu opened";
    // The flag is static and would otherwise carry over into later tests.
    GalleryRoomTutorialActivator::TutorialPlayed = false;
}

}  // namespace
}  // namespace Testing
