#include "game/tutorial/gallery_tutorial_gate.h"

#include "game/gallery/gallery_test.h"
#include "game/menus/in_game_menu.h"

namespace Testing {
namespace {

class Gate : public GalleryTest {
protected:
    Gate() {
        StartGallery();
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
    menu.Open(false);
    EXPECT_GT(UntilShown(1), 0);
    Step(3);
    EXPECT_FALSE(tour->ActiveSelf()) << "a menu is open";
    menu.Close(false);
    Step();
    EXPECT_TRUE(tour->ActiveSelf());
}

}  // namespace
}  // namespace Testing
