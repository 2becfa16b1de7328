/*
 * Fills an outlined plan with what only the model can tell, by resolving each node name in the
 * sources to a position. The helpers walk the exhibit's lists and the plan's side by side, so the
 * plan must come from OutlinePlan for the same exhibit with its order unchanged. The bounds are
 * set first, because a location without a `look` faces their center. A missing node throws midway
 * and leaves the plan partly filled.
 */
#include "cooker/exhibits/place_in_model.h"

#include <cmath>

#include <fmt/core.h>

namespace Cooker {
namespace {

// Looks up nodes and turns a failure into a Mistake at the place in the sources that named the
// node. It holds references, so the exhibit and the model must outlive it.
class Nodes {
public:
    Nodes(const ExhibitSource& exhibit, const Modeller::Model& model)
        : exhibit(exhibit), model(model) {}

    const Modeller::Node& Find(const std::string& name, const Place& place) const {
        const Modeller::Node* node = model.Find(name);
        if (!node) {
            throw Mistake{place,
                          fmt::format("the model of '{}' has no node '{}'", exhibit.label, name)};
        }
        return *node;
    }

    /// Checks a named point, and gives where it is.
    Engine::Vec3 Resolve(const PointSource& point) const {
        // A point without a node must have coordinates, since they are read here without a test.
        return point.node.empty() ? *point.point : Find(point.node, point.place).pose.position;
    }

    // An absent point stays absent, but one that names a missing node still throws.
    std::optional<Engine::Vec3> Resolve(const std::optional<PointSource>& point) const {
        return point ? std::optional{Resolve(*point)} : std::nullopt;
    }

private:
    const ExhibitSource& exhibit;
    const Modeller::Model& model;
};

void PlaceLocations(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit, const Nodes& nodes) {
    for (std::size_t i = 0; i < exhibit.locations.size(); ++i) {
        const LocationSource& location = exhibit.locations[i];
        Scenes::SpotPlan& spot = plan.locations[i].spot;
        const Engine::Vec3 at = nodes.Resolve(location.at);
        // A point on the highest floor has no height yet, so the spot's position is left alone.
        // Its yaw can be set all the same, as YawToward reads only x and z.
        if (!location.at.onHighestFloor) spot.position = at;
        const Engine::Vec3 look = nodes.Resolve(location.look).value_or(plan.bounds.Center());
        spot.yaw = YawToward(at, look);
        plan.locations[i].view = {.eye = spot.position + Engine::Vec3{0, EyeHeight, 0},
                                  .target = look};
    }
}

void PlaceFlags(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit, const Nodes& nodes) {
    // The outline holds only the full-size flags, so this iterator moves on only for those. With
    // the flags full-size, table-only, full-size, the third source flag is the plan's second.
    auto placed = plan.flags.begin();
    for (const FlagSource& flag : exhibit.flags) {
        const Engine::Vec3 anchor = nodes.Resolve(flag.at);
        // Called only for its check; the label's place is set later.
        nodes.Resolve(flag.label);
        if (flag.AtFullSize()) (placed++)->anchor = anchor;
    }
}

// Drops the positions and keeps only the check, so that a wrong name fails here with its place in
// the sources.
void CheckViewerNodes(const ViewerSource& viewer, const Nodes& nodes) {
    nodes.Resolve(viewer.defaultView.at);
    nodes.Resolve(viewer.defaultView.look);
    for (const auto& [id, view] : viewer.flags) {
        nodes.Resolve(view.at);
        nodes.Resolve(view.look);
    }
}

/// `rotor` also moves `rotor_2`, `rotor_3` ..., each `lag` of a period further behind.
void AddFollowers(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit, const Nodes& nodes,
                  const Modeller::Model& model) {
    // Collected apart, so that plan.motions[i] still matches exhibit.motions[i] while followers
    // are put in behind their leader.
    std::vector<Scenes::MotionPlan> motions;
    for (std::size_t i = 0; i < exhibit.motions.size(); ++i) {
        const MotionSource& source = exhibit.motions[i];
        nodes.Find(source.node, source.place);
        motions.push_back(plan.motions[i]);
        for (int number = 2;; ++number) {
            Scenes::MotionPlan follower = plan.motions[i];
            follower.node = fmt::format("{}_{}", source.node, number);
            // The numbers must run on without a gap: with `rotor_2` and `rotor_4` but no
            // `rotor_3`, only `rotor_2` follows.
            if (!model.Find(follower.node)) break;
            const float behind = source.lag * static_cast<float>(number - 1);
            // Taking away the floor wraps the phase into one period. With phase 0.1 and lag 0.25,
            // `rotor_3` is 0.5 behind: -0.4 becomes 0.6.
            follower.phase = follower.phase - behind - std::floor(follower.phase - behind);
            motions.push_back(std::move(follower));
        }
    }
    plan.motions = std::move(motions);
}

}  // namespace

// The node found is used without a null test, so the name must have passed through Nodes::Find
// before.
Engine::Vec3 PointIn(const Modeller::Model& model, const PointSource& point) {
    return point.node.empty() ? *point.point : model.Find(point.node)->pose.position;
}

void PlaceInModel(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const Modeller::Model& model) {
    const Nodes nodes{exhibit, model};
    plan.bounds = model.CoreExtent();
    plan.wholeBounds = model.Extent();
    // In the order of the file, so that the first mistake reported is the first written.
    PlaceFlags(plan, exhibit, nodes);
    PlaceLocations(plan, exhibit, nodes);
    AddFollowers(plan, exhibit, nodes, model);
    // Without a point in the sources, the robot and the exit keep the positions they had.
    if (const auto robot = nodes.Resolve(exhibit.robot)) plan.robot.position = *robot;
    if (const auto exit = nodes.Resolve(exhibit.exit)) plan.exit.position = *exit;
    CheckViewerNodes(exhibit.viewer, nodes);
}

}  // namespace Cooker
