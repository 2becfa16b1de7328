/*
 * Checks when the desk's card shows itself and what F1 does to it. Whether it has been shown is
 * kept as a number in the preferences, so the tests differ in the order in which they set that
 * number, attach the desk device and build the card.
 */
#include "engine/xr/desk/desk_card.h"

#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "engine/xr/desk_device.h"
#include "engine/xr/xr_input.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class DeskCardTest : public Testing::WorldTest {
protected:
    void Build() {
        Object& card = CreateObject("Card");
        // The card starts hidden, so a card that is seen later was shown by the component.
        card.SetActive(false);
        Spawn<DeskCard>().card = card;
        this->card = card;
    }
    void PressF1() {
        // The key is held for one frame and released for the next, so that a second call counts as
        // a new press.
        Use<Input>().ReportKey(Key::F1, true);
        Step();
        Use<Input>().ReportKey(Key::F1, false);
        Step();
    }
    bool Shown() const { return card->ActiveSelf(); }
    int Remembered() const { return Use<Preferences>().GetInt(DeskCard::ShownKey); }

    Ref<Object> card;
};

TEST_F(DeskCardTest, ShowsByItselfOnlyTheFirstTimeAtTheDeskAndF1TogglesIt) {
    Use<XrInput>().Attach<DeskDevice>();
    Build();
    Step();
    EXPECT_TRUE(Shown()) << "the first start at the desk";
    EXPECT_EQ(Remembered(), 1);
    PressF1();
    EXPECT_FALSE(Shown());
    PressF1();
    EXPECT_TRUE(Shown());
}

TEST_F(DeskCardTest, StaysHiddenOnceShownBefore) {
    Use<Preferences>().SetInt(DeskCard::ShownKey, 1);
    Use<XrInput>().Attach<DeskDevice>();
    Build();
    Step();
    EXPECT_FALSE(Shown());
    PressF1();
    EXPECT_TRUE(Shown());
}

TEST_F(DeskCardTest, AwayFromTheDeskStaysHiddenAndKeepsTheFirstShowing) {
    Build();
    Step();
    PressF1();
    EXPECT_FALSE(Shown()) << "no device is attached";
    // Frames without a device must not use up the first showing, or the card would stay hidden
    // when the desk is attached below.
    EXPECT_EQ(Remembered(), 0);

    Use<XrInput>().Attach<DeskDevice>();
    Step(2);
    EXPECT_TRUE(Shown()) << "the first frame at the desk";
}

}  // namespace
}  // namespace Engine
