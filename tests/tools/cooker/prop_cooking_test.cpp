/*
 * Cooks only the props of a small museum and compares each baked file with the model it was built
 * from. The second cook uses the same MuseumSources, and so the same output and cache, which is
 * what lets it find nothing to do.
 */
#include <gtest/gtest.h>

#include "modeller/model/registry.h"
#include "modeller/process/glb.h"
#include "tools/cooker/museum_sources.h"

namespace Testing {
namespace {

TEST(PropCooking, BakesEveryRegisteredPropWhereItsNameSays) {
    const MuseumSources sources;
    const auto [succeeded, log] = sources.Cook("props");
    ASSERT_TRUE(succeeded) << log;
    const std::vector<std::string> names = Modeller::Names(Modeller::Kind::Prop);
    // Without any registered props the loop below would pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto file = sources.Out() / "props" / (name + ".glb");
        ASSERT_TRUE(exists(file)) << name;
        // Baked, it keeps its metres and its origin, which is where a recipe sets it.
        const Modeller::Bounds cooked = Modeller::ReadGlb(file).Extent();
        // Built afresh from the registry. Comparing both corners to within a millimetre catches a
        // change of scale as well as a shifted origin.
        const Modeller::Bounds built = Modeller::Build(name)->Extent();
        EXPECT_LT(glm::distance(cooked.min, built.min), 1e-3f) << name;
        EXPECT_LT(glm::distance(cooked.max, built.max), 1e-3f) << name;
    }
    EXPECT_NE(sources.Cook("props").log.find("Cooked 0 files"), std::string::npos)
        << "an unchanged prop is made again";
}

}  // namespace
}  // namespace Testing
