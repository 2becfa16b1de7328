#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_config.h"
#include "game/flags/flag3d_label.h"
#include "support/visit.h"

namespace Testing {
namespace {

using namespace Engine;

const Game::Flag3DLabel* LabelOf(const std::string& text) {
    const Game::Flag3DLabel* found = nullptr;
    ForEach<Game::Flag3D>([&](const Game::Flag3D& flag) {
        if (!found && flag.Config() && flag.Config()->Label() == text)
            found = flag.flag3DLabel.Get();
    });
    return found;
}

// A fingertip's tap on a label selects its flag at once, where the laser's dwell takes 1.2 s, and
// the finger that comes back off it lets go of it.
TEST(FlagVisit, AFingertipsTapSelectsALabelAtOnceAndLetsGoOfIt) {
    Visit visit;
    visit.Play(R"(until "SceneLoaded gallery_room"
input hands
until "Scene [wind_turbine_small] loaded" 10
head -7.2 1.6 1.4 270 30
wait 1)");
    const Game::Flag3DLabel* label = LabelOf("Pump house");
    ASSERT_NE(label, nullptr);

    visit.Play("pose right Point\nreach right \"Pump house\"\nwait 0.1");
    EXPECT_EQ(visit.Count("Flag3DActivatedEvent"), 1);
    EXPECT_FALSE(label->Pressed());
}

}  // namespace
}  // namespace Testing
