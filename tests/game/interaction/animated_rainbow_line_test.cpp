#include "game/interaction/animated_rainbow_line.h"

#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

MATCHER_P(LooksLike, expected, "") {
    return std::abs(arg.r - expected.r) < 0.01f && std::abs(arg.g - expected.g) < 0.01f &&
           std::abs(arg.b - expected.b) < 0.01f && std::abs(arg.a - expected.a) < 0.01f;
}

using RainbowLines = WorldTest;

TEST_F(RainbowLines, TheColoursScrollAlongTheLineHalfClear) {
    Object& object = CreateObject("Line");
    const auto& line = object.AddComponent<LineRenderer>();
    object.AddComponent<Game::AnimatedRainbowLine>().animationSpeed = 0.5f;
    Wait(0.5f);
    // A quarter of the line in half a second at half a length a second: red has moved from the
    // ends to a quarter along, and magenta, which stood just short of the far end, has wrapped.
    EXPECT_THAT(line.gradient.Evaluate(0.25f), LooksLike(Colors::Red.WithAlpha(0.5f)));
    EXPECT_THAT(line.gradient.Evaluate(0.42f), LooksLike(Colors::Yellow.WithAlpha(0.5f)));
    EXPECT_THAT(line.gradient.Evaluate(0.75f), LooksLike(Colors::Cyan.WithAlpha(0.5f)));
    EXPECT_THAT(line.gradient.Evaluate(0.08f), LooksLike(Colors::Magenta.WithAlpha(0.5f)));
}

}  // namespace
}  // namespace Testing
