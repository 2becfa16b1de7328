#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/time.h"
#include "frame_timing.h"
#include "measurement.h"

namespace Bench {
namespace {

constexpr int Siblings = 10'000;
constexpr int GridWidth = 100;
constexpr int WarmUpFrames = 60;
constexpr int TimedFrames = 720;

/// Turns its object about the vertical and reads where that leaves it in the world.
class Turner final : public Engine::Component {
public:
    explicit Turner(float degreesPerSecond) : speed(degreesPerSecond) {}

    float Reading() const { return reading; }

private:
    void Update() override {
        angle += speed * Engine::Time::Delta();
        GetObject().SetLocalRotation(Engine::Yaw(angle));
        // Summed, so that the matrix must really be made.
        reading += GetObject().WorldMatrix()[0].x;
    }

    float speed;
    float angle = 0;
    float reading = 0;
};

/// The median frame of ten thousand siblings, each turned by its own component.
double MeasureTurningSiblings() {
    Engine::World world;
    std::vector<const Turner*> turners;
    turners.reserve(Siblings);
    // Under a parent, so that each world matrix is a product, as in a real scene.
    Engine::Object& parent = Engine::CreateObject("Turners");
    parent.SetLocalPosition({0, 1, 0});
    for (int i = 0; i < Siblings; ++i) {
        Engine::Object& object = parent.AddChild("Turner");
        const auto [row, column] = std::div(i, GridWidth);
        object.SetLocalPosition({static_cast<float>(column), 0, static_cast<float>(row)});
        turners.push_back(&object.AddComponent<Turner>(10.0f + static_cast<float>(i % 7)));
    }
    TimeFrames(WarmUpFrames, [&] { world.Step(); });
    const double median = Median(TimeFrames(TimedFrames, [&] { world.Step(); }));

    float sum = 0;
    for (const Turner* turner : turners) sum += turner->Reading();
    if (!std::isfinite(sum)) throw std::runtime_error("the turned matrices are not finite");
    return median;
}

const Measurement entry{"nodes_10k_ms", MeasureTurningSiblings};

}  // namespace
}  // namespace Bench
