/*
 * Checks that a second cook redoes what a change affects and nothing else. Each test cooks, notes
 * a stamp for each cooked address, edits one source, cooks again and compares the stamps. The
 * expected sets are exact, so a file recooked without need fails a test just as a stale one does.
 * As the tests edit their sources, each has its own.
 */
#include <gtest/gtest.h>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "modeller/process/glb.h"
#include "tools/cooker/museum_sources.h"

namespace Testing {
namespace {

// Gives the addresses that are new or have another stamp. With {a: 1, b: 1} before and {b: 2, c:
// 1} after, it gives {b, c}; 'a', which has gone, isn't reported.
std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
    std::set<std::string> changed;
    for (const auto& [address, stamp] : after) {
        const auto known = before.find(address);
        if (known == before.end() || known->second != stamp) changed.insert(address);
    }
    return changed;
}

TEST(ExhibitIncrementalCooking, ChangingOneFlagsTextRecooksOnlyWhatShowsOrSpeaksIt) {
    const MuseumSources sources;
    ASSERT_TRUE(sources.Cook().succeeded);
    const auto cooked = sources.CookedStamps();
    // A cook without any change must do nothing, or the comparison below would also show files
    // that are redone each time.
    const auto again = sources.Cook();
    ASSERT_TRUE(again.succeeded);
    EXPECT_NE(again.log.find("Cooked 0 files"), std::string::npos) << again.log;

    sources.Replace("exhibits/mill/en.yaml", "and its weight turns the wheel",
                    "and the wheel turns");
    ASSERT_TRUE(sources.Cook().succeeded);
    const auto recooked = sources.CookedStamps();
    // The wheel is flagged both on the table and at full size, so both English scenes change but
    // share one clip. Nothing Czech is in the set.
    EXPECT_EQ(Changed(cooked, recooked),
              (std::set<std::string>{
                  "resources/scenes/en/mill.json", "resources/scenes/en/mill_small.json",
                  "Assets/Game/Audio/en/mill/wheel.mp3",
                  // The viewer's tour shows it, for as long as it takes to read.
                  "resources/subtitles/en/mill.txt", "exhibits/mill/plan.json"}));
}

TEST(ExhibitIncrementalCooking, ChangingATitleRecooksTheStringTableAndTheToursLabel) {
    const MuseumSources sources;
    ASSERT_TRUE(sources.Cook().succeeded);
    const auto cooked = sources.CookedStamps();
    sources.Replace("exhibits/forge/cs.yaml", "title: Kovárna", "title: Stará kovárna");
    ASSERT_TRUE(sources.Cook().succeeded);
    // The tour's label holds the title, so the full-size scene changes. The table's scene has no
    // tour, and the plan holds only the title's key, so neither is here.
    EXPECT_EQ(Changed(cooked, sources.CookedStamps()),
              (std::set<std::string>{"resources/scenes/cs/forge.json",
                                     "resources/localization/cs/localization.txt",
                                     "resources/subtitles/cs/forge.txt"}));
}

TEST(ExhibitIncrementalCooking, ChangingAModelRecooksItsCopiesPicturesFloorAndPlan) {
    const MuseumSources sources;
    ASSERT_TRUE(sources.Cook().succeeded);
    const auto cooked = sources.CookedStamps();
    // The model is read, given one more box and written back over the source, as an edit in a
    // modelling program would do.
    Modeller::Model mill = Modeller::ReadGlb(sources.Source() / "exhibits/mill/mill.glb");
    mill += Modeller::Box({1, 1, 1}, Modeller::RedPaint).At(0, 1, 6);
    Modeller::WriteGlb(mill, sources.Source() / "exhibits/mill/mill.glb");
    ASSERT_TRUE(sources.Cook().succeeded);
    // Whatever is derived from the geometry is redone, down to each location's picture. Scene
    // data, subtitles and speech come from the texts and stay as they were.
    EXPECT_EQ(Changed(cooked, sources.CookedStamps()),
              (std::set<std::string>{
                  "exhibits/mill/plan.json", "exhibits/mill/full.glb", "exhibits/mill/table.glb",
                  "exhibits/mill/collision.glb", "exhibits/mill/icon.png",
                  "exhibits/mill/locations/bank.jpg", "exhibits/mill/locations/bridge.jpg",
                  "exhibits/mill/locations/loft.jpg", "exhibits/mill/navigation.bin"}));
}

}  // namespace
}  // namespace Testing
