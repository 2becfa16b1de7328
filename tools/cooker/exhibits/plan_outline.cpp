/*
 * Makes the first version of a plan from the sources, before any model is at hand. Values that
 * hang on a node keep their defaults until PlaceInModel fills them. The plan's lists keep the
 * order of the sources, and later steps pair the two by position, so an entry skipped or moved
 * here would shift the ones after it. The formats of keys, clip ids and folders are kept in small
 * functions at the end.
 */
#include "cooker/exhibits/plan_outline.h"

#include <algorithm>

#include "engine/math/rotation.h"

namespace Cooker {
namespace {

constexpr float FullTurn = 360;

Scenes::LocationPlan OutlineLocation(const ExhibitSource& exhibit, const LocationSource& location) {
    Scenes::LocationPlan plan{.id = location.id,
                              .nameKey = LocationNameKey(exhibit.label, location.id),
                              .categoryKey = "Category." + location.category};
    // A location at a node gets its keys only; its position and yaw need the model.
    if (!location.at.point) return plan;
    // A point without its height waits for the floor.
    if (!location.at.onHighestFloor) plan.spot.position = *location.at.point;
    if (location.look && location.look->point) {
        plan.spot.yaw = YawToward(*location.at.point, *location.look->point);
    }
    return plan;
}

Scenes::MotionPlan OutlineMotion(const MotionSource& motion) {
    // The axis must not be zero, as normalizing it would give no usable direction.
    Scenes::MotionPlan plan{.node = motion.node,
                            .axis = glm::normalize(motion.axis),
                            .amount = motion.amount,
                            .period = motion.period,
                            .phase = motion.phase};
    switch (motion.kind) {
    case MotionSource::Kind::Spin:
        plan.kind = Scenes::MotionPlan::Kind::Spin;
        // A spin takes only its direction from the amount: 90 becomes a full turn of 360, and -90
        // becomes -360.
        plan.amount = motion.amount > 0 ? FullTurn : -FullTurn;
        break;
    case MotionSource::Kind::Swing: plan.kind = Scenes::MotionPlan::Kind::Swing; break;
    case MotionSource::Kind::Slide: plan.kind = Scenes::MotionPlan::Kind::Slide; break;
    }
    return plan;
}

Scenes::FlagPlan OutlineFlag(const ExhibitSource& exhibit, const FlagSource& flag) {
    Scenes::FlagPlan plan{
        .id = flag.id, .sceneName = flag.link, .speechId = SpeechId(exhibit.label, flag.id)};
    if (flag.at.point) plan.anchor = *flag.at.point;
    return plan;
}

/// On the table, a link to an exhibit of the same table swaps the model, which is that exhibit's
/// table scene, in place of leaving.
Scenes::FlagPlan OutlineTableFlag(const ExhibitSource& exhibit, const FlagSource& flag,
                                  const MuseumIndex& museum) {
    Scenes::FlagPlan plan{.id = flag.id, .speechId = SpeechId(exhibit.label, flag.id)};
    if (flag.link.empty()) return plan;
    // Both labels must be on a table, which MuseumIndex::Check demands of an exhibit and its
    // links; at() throws std::out_of_range otherwise.
    const bool sameTable =
        museum.tableOfExhibit.at(flag.link) == museum.tableOfExhibit.at(exhibit.label);
    if (sameTable) {
        plan.modelName = Scenes::TableSceneLabel(flag.link);
    } else {
        plan.sceneName = flag.link;
    }
    return plan;
}

}  // namespace

Scenes::ExhibitPlan OutlinePlan(const ExhibitSource& exhibit, const MuseumIndex& museum) {
    Scenes::ExhibitPlan plan;
    plan.label = exhibit.label;
    plan.folder = PlanFolder(exhibit);
    plan.titleKey = Scenes::TitleKey(exhibit.label);
    plan.indoor = exhibit.indoor;
    for (const LocationSource& location : exhibit.locations) {
        plan.locations.push_back(OutlineLocation(exhibit, location));
        const std::string& key = plan.locations.back().categoryKey;
        // Lists each category once, in the order of first use: locations of the categories A, B, A
        // give A, B.
        if (std::ranges::find(plan.categoryKeys, key) == plan.categoryKeys.end()) {
            plan.categoryKeys.push_back(key);
        }
    }
    if (exhibit.robot && exhibit.robot->point) plan.robot.position = *exhibit.robot->point;
    if (exhibit.exit && exhibit.exit->point) plan.exit.position = *exhibit.exit->point;
    std::ranges::transform(exhibit.motions, std::back_inserter(plan.motions), OutlineMotion);
    // A room stops here, without flags, viewer entries, an enter flag or a script.
    if (exhibit.room) return plan;

    for (const FlagSource& flag : exhibit.flags) {
        if (flag.AtFullSize()) {
            plan.flags.push_back(OutlineFlag(exhibit, flag));
            // Added together with the full-size flag, so both lists have the same ids in the same
            // order.
            plan.viewer.flags.push_back({.id = flag.id});
        }
        // Not an alternative to the test above: a flag may stand in both scenes.
        if (flag.OnTable()) plan.table.flags.push_back(OutlineTableFlag(exhibit, flag, museum));
    }
    // Must stay last: LayOutTable steps past the source's table flags and takes the one that
    // remains as the enter flag.
    plan.table.flags.push_back({.id = EnterFlagId, .sceneName = exhibit.label});
    plan.levelScript = exhibit.script;
    if (exhibit.script != Scenes::LevelScript::None) {
        plan.remarkSpeechId = SpeechId(exhibit.label, RemarkName);
    }
    return plan;
}

std::string PlanFolder(const ExhibitSource& exhibit) {
    return (exhibit.room ? "rooms/" : "exhibits/") + exhibit.label + "/";
}

// The location 'door' of the exhibit 'mill' has the key 'Location.mill.door'.
std::string LocationNameKey(const std::string& label, const std::string& location) {
    return "Location." + label + "." + location;
}

std::string SpeechId(const std::string& label, const std::string& flag) {
    return label + "." + flag;
}

float YawToward(Engine::Vec3 from, Engine::Vec3 to) {
    // With x as the first argument, yaw 0 faces +z and 90 faces +x. A point straight toward -x
    // gives -90, which wraps to 270. Height plays no part, and two points on one vertical line
    // give 0.
    return Engine::WrapDegrees(Engine::Degrees(std::atan2(to.x - from.x, to.z - from.z)));
}

}  // namespace Cooker
