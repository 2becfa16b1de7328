#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "game/gallery/gallery_table.h"
#include "game/player/player.h"
#include "game/robot/robot_character.h"
#include "support/first_video.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float FrameTime = 1.0f / 72;
/// Half the top of a gallery table, across and deep, and the least room that the robot's body
/// keeps from its edge.
constexpr Vec2 TableHalfSize{0.6f, 0.4f};
constexpr float BodyClearance = 0.2f;
/// A robot slower than this stands.
constexpr float Standing = 0.2f;
constexpr float Crowded = 1.5f;
constexpr float SetsOffBeyond = 6;
/// Beside the visitor: two metres ahead or behind and to one side, on the same floor.
constexpr float BesideWithin = 3;
constexpr float SameFloor = 0.1f;

float Horizontal(Vec3 from, Vec3 to) { return glm::length(Vec2{to.x - from.x, to.z - from.z}); }

/// One frame of the journey, as the test saw it.
struct Frame {
    std::string scene;
    Vec3 robot{0};
    Vec3 visitor{0};
    float speed = 0;
    float time = 0;
    bool insideATable = false;
    bool tableBetween = false;  ///< On the straight way from the robot to the visitor.
};

/// A table's footprint in its own space: +x across, +z deep.
struct Footprint {
    Engine::Pose pose;

    /// `point`, in the footprint's space, on the floor.
    Vec2 Local(Vec3 point) const {
        const Vec3 local = glm::inverse(pose.rotation) * (point - pose.position);
        return {local.x, local.z};
    }
    /// Whether `point` is within `margin` of the footprint, or in it.
    bool Holds(Vec3 point, float margin) const {
        const Vec2 outside = glm::max(glm::abs(Local(point)) - TableHalfSize, Vec2{0});
        return glm::length(outside) < margin || (outside == Vec2{0} && margin >= 0);
    }
    /// Whether the straight way from `from` to `to` crosses the footprint.
    bool Crossed(Vec3 from, Vec3 to) const {
        constexpr int Samples = 64;
        for (int i = 0; i <= Samples; ++i) {
            if (Holds(glm::mix(from, to, static_cast<float>(i) / Samples), 0)) return true;
        }
        return false;
    }
};

std::vector<Footprint> TableFootprints() {
    std::vector<Footprint> footprints;
    for (const Game::GalleryTable* table : Engine::FindAll<Game::GalleryTable>()) {
        footprints.push_back({table->GetObject().WorldPose()});
    }
    return footprints;
}

/// Plays the journey line by line, and each wait and each wait for a trace line a frame at a
/// time, noting every frame.
std::vector<Frame> PlayWatched(Visit& visit, const std::string& name) {
    std::ifstream file{std::filesystem::path(ORVANTA_JOURNEYS) / name};
    std::vector<Frame> frames;
    float time = 0;
    std::size_t matched = 0;
    const auto step = [&] {
        visit.Play("wait 0.0138889");
        time += FrameTime;
        const Robot::RobotCharacter* robot = Robot::RobotCharacter::Instance();
        const Game::Player* player = Game::Player::Instance();
        if (!robot || !player) return;
        Frame& frame = frames.emplace_back(
            Frame{robot->GetObject().GetScene().Name(), robot->GetObject().Position(),
                  player->Tranforms().Feet().Position(), robot->CurrentMovementSpeed(), time});
        for (const Footprint& table : TableFootprints()) {
            frame.insideATable = frame.insideATable || table.Holds(frame.robot, BodyClearance);
            frame.tableBetween = frame.tableBetween || table.Crossed(frame.robot, frame.visitor);
        }
    };
    for (std::string line; std::getline(file, line);) {
        std::istringstream words{line};
        std::string command;
        words >> command;
        if (command == "wait") {
            float seconds = 0;
            words >> seconds;
            for (long frame = std::lround(seconds / FrameTime); frame > 0; --frame) step();
        } else if (command == "until") {
            std::string text;
            float patience = 30;
            words >> std::quoted(text) >> patience;
            // As the script player does: a trace line after the one that the last wait matched.
            const auto found = [&] {
                for (; matched < visit.trace.size(); ++matched) {
                    if (visit.trace[matched].text.find(text) != std::string::npos) return true;
                }
                return false;
            };
            for (float waited = 0; !found(); waited += FrameTime) {
                if (waited > patience) throw std::runtime_error(line + ": not within its time");
                step();
            }
            ++matched;
        } else {
            visit.Play(line);
        }
    }
    return frames;
}

/// The first frame from `from` on that satisfies `holds`, or the end.
template <typename Holds>
std::size_t FirstFrom(const std::vector<Frame>& frames, std::size_t from, Holds holds) {
    while (from < frames.size() && !holds(frames[from])) ++from;
    return from;
}

bool InGallery(const Frame& frame) { return frame.scene == "gallery_room"; }

class RobotFollowingVisit : public ::testing::Test {
protected:
    // A returning visitor's, whose first steps call the video tutorial off, so that the robot
    // starts from its own spot.
    static void SetUpTestSuite() {
        TemporaryFolder data;
        Visit visit{{.dataFolder = SeenTheFirstVideo(data)}};
        frames = new std::vector<Frame>(PlayWatched(visit, "robot_following.script"));
    }
    static void TearDownTestSuite() { delete frames; }

    static inline std::vector<Frame>* frames = nullptr;
};

// With a table on the straight way to the visitor, it walks round it and never into it.
TEST_F(RobotFollowingVisit, WalksRoundTheTablesAndNeverThroughThem) {
    const std::size_t blocked = FirstFrom(*frames, 0, [](const Frame& frame) {
        return InGallery(frame) && frame.tableBetween && frame.speed >= Standing &&
               Horizontal(frame.robot, frame.visitor) > 3;
    });
    ASSERT_LT(blocked, frames->size()) << "the journey puts a table in its way while it walks";
    for (const Frame& frame : *frames) {
        if (InGallery(frame)) {
            EXPECT_FALSE(frame.insideATable) << "at " << frame.time << " s";
        }
    }
}

// Each time it comes to rest after walking, it waits at its following distance: out of the
// visitor's way and within the 3 m at which a walking robot stops, give or take its braking.
TEST_F(RobotFollowingVisit, ComesToRestAtItsFollowingDistance) {
    constexpr std::size_t StillFor = 72;
    int rests = 0;
    for (std::size_t i = 1; i + StillFor < frames->size(); ++i) {
        const auto still = [&](std::size_t k) { return (*frames)[k].speed < Standing; };
        if (!InGallery((*frames)[i]) || still(i - 1) || !still(i)) continue;
        bool settled = true;
        for (std::size_t k = i; k < i + StillFor; ++k) settled = settled && still(k);
        if (!settled) continue;
        ++rests;
        const float apart = Horizontal((*frames)[i].robot, (*frames)[i].visitor);
        EXPECT_GE(apart, Crowded) << "at " << (*frames)[i].time << " s";
        EXPECT_LE(apart, 3.5f) << "at " << (*frames)[i].time << " s";
    }
    EXPECT_GE(rests, 3) << "behind the table, in front of it and after stepping aside";
    // A robot that has stood for two seconds is never much farther away than that at which it
    // sets off.
    for (std::size_t i = 2 * StillFor; i < frames->size(); ++i) {
        bool stood = InGallery((*frames)[i]);
        for (std::size_t k = i - 2 * StillFor; k <= i; ++k)
            stood = stood && (*frames)[k].speed < Standing;
        if (stood) {
            EXPECT_LE(Horizontal((*frames)[i].robot, (*frames)[i].visitor), SetsOffBeyond + 0.5f)
                << "at " << (*frames)[i].time << " s";
        }
    }
}

// Once the visitor walks up to it, it moves off to the side and clear within the 2 s of its step.
TEST_F(RobotFollowingVisit, StepsAsideWhenTheVisitorComesClose) {
    const std::size_t crowded = FirstFrom(*frames, 0, [](const Frame& frame) {
        return InGallery(frame) && frame.time > 5 &&
               Horizontal(frame.robot, frame.visitor) < Crowded;
    });
    ASSERT_LT(crowded, frames->size()) << "the visitor comes within 1.5 m";
    const Frame& before = (*frames)[crowded];
    const std::size_t after = crowded + static_cast<std::size_t>(2.5f / FrameTime);
    ASSERT_LT(after, frames->size());
    EXPECT_GT(Horizontal(before.robot, (*frames)[after].robot), 1.5f);
    EXPECT_GE(Horizontal((*frames)[after].robot, (*frames)[after].visitor), Crowded);
}

// The visitor has teleported from the vessel's deck to the sea bed, where no way leads; the robot
// is soon standing beside the visitor on the same floor, and stays there.
TEST_F(RobotFollowingVisit, AppearsBesideAVisitorOnAFloorItCannotWalkTo) {
    std::size_t parted = 1;
    while (parted < frames->size() &&
           ((*frames)[parted].scene != "marine_current_turbine" ||
            (*frames)[parted - 1].visitor.y - (*frames)[parted].visitor.y < 1)) {
        ++parted;
    }
    ASSERT_LT(parted, frames->size()) << "the visitor goes down from the deck";
    const auto beside = [](const Frame& frame) {
        return Horizontal(frame.robot, frame.visitor) <= BesideWithin &&
               std::abs(frame.robot.y - frame.visitor.y) <= SameFloor;
    };
    const std::size_t joined = FirstFrom(*frames, parted, beside);
    ASSERT_LT(joined, frames->size());
    EXPECT_LT((*frames)[joined].time - (*frames)[parted].time, 3.0f);
    EXPECT_TRUE(beside(frames->back()));
}

}  // namespace
}  // namespace Testing
