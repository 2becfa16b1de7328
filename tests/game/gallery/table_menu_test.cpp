/*
 * Drives the table menus by clicks and laser dwells and checks what becomes of the models. A click
 * changes the menu's buttons and the room's mapping at once, while the table works behind them: it
 * finishes the load under way, shrinks and unloads the old model, then loads and grows the latest
 * choice. The tests therefore wait between a click and a look at the table, and compare Mapped,
 * the choice, with Shown, the result.
 */
#include "game/gallery/gallery_test.h"

namespace Testing {
namespace {

constexpr int Turbine = 0, Reactor = 1, Dam = 2;
constexpr int A = 0, B = 1, C = 2;

class TableMenus : public GalleryTest {
protected:
    // Starts from a gallery with no model open, so each test makes the first choice itself.
    TableMenus() {
        defaults = {"", "", ""};
        StartGallery();
        Wait(0.2f);
    }
};

TEST_F(TableMenus, ADwellFiresOneAndAFifthSecondsAfterTheLaserArrives) {
    TableMenuButton& button = Button(A, Reactor);
    const TableMenuButtonTimer& timer = *button.tableMenuButtonTimer;
    button.OnLaserPointerEnter(Laser());
    EXPECT_FLOAT_EQ(timer.Progress(), -0.2f);
    // Progress counts seconds from -0.2 and fires at 1: after 0.19 s it is -0.01, 0.96 s later
    // 0.95, and another 0.07 s takes it past the end.
    Wait(0.19f);
    EXPECT_EQ(timer.progressBar->FillAmount(), 0) << "the bar stays empty for the lead-in";
    Wait(0.96f);
    EXPECT_NEAR(timer.progressBar->FillAmount(), 0.95f, 0.02f);
    EXPECT_EQ(Mapped(A), "none");

    Wait(0.07f);
    EXPECT_EQ(Mapped(A), "reactor");
    EXPECT_EQ(Buttons(A), "-+-");
    EXPECT_FALSE(timer.TimerRunning()) << "it fires once, until the laser leaves and comes back";
    EXPECT_TRUE(timer.CallPending(&TableMenuButtonTimer::Unselect));
    // Together the two waits put the Unselect call about 0.4 s after the firing.
    Wait(0.35f);
    EXPECT_TRUE(timer.CallPending(&TableMenuButtonTimer::Unselect));
    Wait(0.07f);
    EXPECT_FALSE(timer.CallPending(&TableMenuButtonTimer::Unselect));

    button.OnLaserPointerExit(Laser());
    EXPECT_FLOAT_EQ(timer.Progress(), -0.5f);
    EXPECT_FALSE(timer.progressBar->GetObject().ActiveSelf());
}

TEST_F(TableMenus, LeavingBeforeTheEndStartsTheDwellAgainFromTheLeadIn) {
    TableMenuButton& button = Button(B, Dam);
    Dwell(button, 1.1f);
    button.OnLaserPointerExit(Laser());
    EXPECT_EQ(button.tableMenuButtonTimer->progressBar->FillAmount(), 0);
    // Had the first 1.1 s counted, this dwell would have fired after a further 0.1 s.
    Dwell(button, 1.1f);
    EXPECT_EQ(Mapped(B), "none");
    Wait(0.15f);
    EXPECT_EQ(Mapped(B), "dam");
}

TEST_F(TableMenus, DwellingOnTheActiveButtonClosesTheModel) {
    Button(C, Turbine).OnClick();
    Wait(0.5f);
    EXPECT_EQ(Shown(C), "turbine");

    Dwell(Button(C, Turbine), 1.25f);
    // A closed table keeps an empty entry, unlike the "none" of a table that was never used.
    EXPECT_EQ(Mapped(C), "");
    EXPECT_EQ(Buttons(C), "---");
    Wait(1.2f);
    EXPECT_FALSE(Table(C).IsLoaded());
    EXPECT_EQ(Engine::LoadedScenes().All().size(), 2u) << "the room and the persistent objects";
}

TEST_F(TableMenus, ASwapScalesTheOldModelOutUnloadsItAndGrowsTheNewOneAfterAPause) {
    Button(A, Turbine).OnClick();
    Wait(1.2f);
    GalleryModel& old = *Table(A).LoadedGalleryModel();
    EXPECT_FLOAT_EQ(old.GetObject().LocalScale().x, 1);
    EXPECT_EQ(HeardCount(GalleryTable::GalleryModelLoadedEvent), 1);

    Button(A, Reactor).OnClick();
    Wait(0.45f);
    EXPECT_LT(old.GetObject().LocalScale().x, 0.2f);
    EXPECT_EQ(Shown(A), "turbine") << "it keeps the model while it shrinks";
    // The Ref turns false when its object is destroyed; the plain reference old must not be used
    // from then on.
    Engine::Ref<GalleryModel> gone = old;
    Wait(0.1f);
    EXPECT_FALSE(gone) << "its scene went 0.5 s after the request";

    for (int frame = 0; frame < 10 && Shown(A).empty(); ++frame) Step();
    ASSERT_EQ(Shown(A), "reactor");
    GalleryModel& fresh = *Table(A).LoadedGalleryModel();
    EXPECT_EQ(fresh.GetObject().Position(), Table(A).GetObject().Position());
    EXPECT_EQ(fresh.OwnerTable(), &Table(A));
    EXPECT_EQ(HeardCount(GalleryTable::GalleryModelLoadedEvent), 2);
    Wait(0.45f);
    // The new model is held at a tenth of its size during the pause and is full size 1.05 s after
    // it came.
    EXPECT_FLOAT_EQ(fresh.GetObject().LocalScale().x, 0.1f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(fresh.GetObject().LocalScale().x, 1);
}

TEST_F(TableMenus, TheTableEndsWithTheLatestChoiceMadeWhileItWasBusy) {
    Button(B, Turbine).OnClick();
    Button(B, Dam).OnClick();
    // Turbine is already loading, so dam only waits, and reactor takes its place before dam is
    // ever asked for.
    Button(B, Reactor).OnClick();
    Button(C, Turbine).OnClick();
    Button(C, Turbine).OnClick();  // closes it again before it has come
    EXPECT_EQ(Mapped(B), "reactor");
    EXPECT_EQ(Buttons(B), "-+-");
    EXPECT_EQ(Buttons(C), "---");
    Wait(0.5f);
    EXPECT_EQ(Shown(B), "turbine") << "the load under way is finished first";

    Wait(2);
    EXPECT_EQ(Shown(B), "reactor");
    EXPECT_FALSE(Logged("Scene [dam]")) << "a choice overtaken while waiting is dropped";
    EXPECT_FALSE(Table(C).IsLoaded());
    EXPECT_EQ(Engine::LoadedScenes().All().size(), 3u) << "the room, the persistent objects, B's";
}

TEST_F(TableMenus, TwoTablesLoadingAtOnceEachTakeTheModelOfTheirOwnScene) {
    Button(A, Dam).OnClick();
    Button(B, Reactor).OnClick();
    Wait(0.5f);
    EXPECT_EQ(Shown(A), "dam");
    EXPECT_EQ(Shown(B), "reactor");
}

TEST_F(TableMenus, ASceneThatFailsToLoadLeavesTheTableEmptyAndReady) {
    // No button carries this name, so the menu is called directly.
    Menu(C).SelectButton("broken", true);
    Wait(0.5f);
    EXPECT_TRUE(Logged("Scene [broken] loading failed"));
    EXPECT_FALSE(Table(C).IsLoaded());
    EXPECT_EQ(HeardCount(GalleryTable::GalleryModelLoadedEvent), 0);
    Button(C, Dam).OnClick();
    Wait(0.5f);
    EXPECT_EQ(Shown(C), "dam");
    EXPECT_TRUE(Logged("Scene [dam] loaded"));
}

TEST_F(TableMenus, TheHeadsetLimitClosesTheTableChosenLongestAgo) {
    GalleryRoom::MaxSimultaneousModels = 2;
    Button(A, Turbine).OnClick();
    Wait(0.5f);
    Button(B, Turbine).OnClick();
    Wait(0.5f);
    // The order of choice goes from A, B to B, A, so C's opening closes B and leaves A in front of
    // C.
    Button(A, Reactor).OnClick();  // A moves behind B, and nothing closes.
    Wait(2);
    EXPECT_EQ(Shown(A), "reactor");
    EXPECT_EQ(Shown(B), "turbine");

    Button(C, Dam).OnClick();
    Wait(2);
    EXPECT_EQ(Mapped(B), "");
    EXPECT_EQ(Buttons(B), "---");
    EXPECT_EQ(Shown(B), "");
    EXPECT_EQ(Shown(A), "reactor");
    EXPECT_EQ(Shown(C), "dam");
    ASSERT_EQ(Room().OpenedTableMenus().size(), 2u);
    EXPECT_EQ(Room().OpenedTableMenus().front(), &Menu(A));
}

TEST_F(TableMenus, ALaterOpenReplacesOneThatIsStillWaiting) {
    Menu(A).OpenModel("turbine", 0.3f);
    Menu(A).OpenModel("dam", 0.3f);
    Wait(1);
    EXPECT_EQ(Shown(A), "dam");
    Menu(B).OpenModel("", 0);
    EXPECT_EQ(Mapped(B), "none") << "an empty name opens nothing";
}

}  // namespace
}  // namespace Testing
