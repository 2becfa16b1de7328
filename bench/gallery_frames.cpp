#include <stdexcept>

#include "allocation_count.h"
#include "engine/scene/object.h"
#include "frame_timing.h"
#include "game/robot/robot_character.h"
#include "measurement.h"
#include "museum_run.h"
#include "visitor_walk.h"

namespace Bench {
namespace {

/// Long enough for the robot to set off and fall in behind the visitor, and for the laser to have
/// met each kind of thing that it meets on the way, whose first meeting builds an index.
constexpr int WarmUpFrames = 20 * 72;
constexpr int CountedFrames = 10 * 72;
/// The robot counts as walking above this speed, in metres a second.
constexpr float Walking = 0.2f;
/// The share of the measured frames in which the robot must walk, or the walk went wrong. It
/// stands a moment where it cuts a corner of the visitor's way and comes within 3 m.
constexpr double LeastWalkingShare = 0.7;

/// The gallery with a model on every table, the laser lit, and the robot walking after the visitor
/// about the middle. Each frame's script lines are played before the frame and outside what is
/// measured, as a headset's pose is sampled.
class BusyGallery {
public:
    BusyGallery() {
        run.FillTables();
        run.Play("input controllers\npress right trigger");
        for (int i = 0; i < WarmUpFrames; ++i) Walk([this] { run.Step(); });
        walkingFrames = 0;
    }

    /// Poses the head for the next frame, then has `frame` step the program.
    template <typename Frame>
    void Walk(Frame frame) {
        const Robot::RobotCharacter* robot = Robot::RobotCharacter::Instance();
        if (!robot) throw std::runtime_error("the gallery has no robot");
        run.Play(walk.NextLines(robot->GetObject().Position(), Walks(*robot)));
        frame();
        walkingFrames += Walks(*robot);
    }

    /// Throws unless the robot walked in most frames since the warm-up.
    void CheckTheRobotWalked() const {
        if (walkingFrames < LeastWalkingShare * CountedFrames) {
            throw std::runtime_error("the robot did not keep walking after the visitor");
        }
    }

    MuseumRun run;

private:
    static bool Walks(const Robot::RobotCharacter& robot) {
        return robot.CurrentMovementSpeed() > Walking;
    }

    VisitorWalk walk;
    int walkingFrames = 0;
};

/// The median frame of the busy gallery; a headless frame draws nothing.
double MeasureGalleryLogic() {
    BusyGallery gallery;
    std::vector<double> times;
    for (int i = 0; i < CountedFrames; ++i) {
        gallery.Walk([&] { times.push_back(gallery.run.TimedStep()); });
    }
    gallery.CheckTheRobotWalked();
    return Median(std::move(times));
}

/// Heap allocations over ten seconds of the busy gallery's frames.
double CountGalleryAllocations() {
    BusyGallery gallery;
    std::uint64_t allocations = 0;
    for (int i = 0; i < CountedFrames; ++i) {
        gallery.Walk([&] {
            const std::uint64_t before = AllocationCount();
            gallery.run.Step();
            allocations += AllocationCount() - before;
        });
    }
    gallery.CheckTheRobotWalked();
    return static_cast<double>(allocations);
}

const Measurement logic{"gallery_logic_ms", MeasureGalleryLogic};
const Measurement allocations{"gallery_allocations", CountGalleryAllocations};

}  // namespace
}  // namespace Bench
