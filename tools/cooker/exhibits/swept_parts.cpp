/*
 * Adds moved copies of each moving part's meshes to a copy of the model, which keeps the part at
 * rest too. Each motion starts from the model at rest, so a part carried by another moving part is
 * swept by each motion singly, not by both combined.
 */
#include "cooker/exhibits/swept_parts.h"

#include "engine/math/matrix.h"
#include "engine/math/rotation.h"

namespace Cooker {
namespace {

using Engine::Mat4;
using Engine::Vec3;

/// Poses a part is shown at: so many steps round a spin, or across a swing or a slide.
constexpr int SpinSteps = 12;
// Must be above 1, as the steps are spaced by ReachSteps - 1.
constexpr int ReachSteps = 5;

// Climbs from the node through its parents, so the mover itself counts as carried. An unknown name
// ends the climb with false; the parents must form no loop.
bool CarriedBy(const Modeller::Model& model, std::string node, const std::string& mover) {
    while (!node.empty()) {
        if (node == mover) return true;
        const Modeller::Node* found = model.Find(node);
        if (!found) return false;
        node = found->parent;
    }
    return false;
}

/// The part's moves from rest, about its pivot and along its axis in the model's space.
std::vector<Mat4> Moves(const Scenes::MotionPlan& motion, const Engine::Pose& pivot) {
    const Vec3 axis = pivot.rotation * motion.axis;
    const auto about = [&](float degrees) {
        // Applied from right to left: the pivot goes to the origin, the part turns, and the pivot
        // goes back.
        return Engine::ComposeMatrix(pivot.position, Engine::NoRotation, Vec3{1}) *
               Engine::ComposeMatrix(Vec3{0}, Engine::AngleAxis(degrees, axis), Vec3{1}) *
               Engine::ComposeMatrix(-pivot.position, Engine::NoRotation, Vec3{1});
    };
    std::vector<Mat4> moves;
    if (motion.kind == Scenes::MotionPlan::Kind::Spin) {
        // Starts at 1 because the model already holds the rest pose; 12 steps give 11 copies, from
        // 30 to 330 degrees.
        for (int step = 1; step < SpinSteps; ++step)
            moves.push_back(about(360.0f * static_cast<float>(step) / SpinSteps));
        return moves;
    }
    for (int step = 0; step < ReachSteps; ++step) {
        // Runs over -1, -0.5, 0, 0.5 and 1, so a swing of 40 is shown at -40, -20, 0, 20 and 40
        // degrees.
        const float share = 2 * static_cast<float>(step) / (ReachSteps - 1) - 1;
        if (motion.kind == Scenes::MotionPlan::Kind::Swing) {
            moves.push_back(about(share * motion.amount));
        } else {
            moves.push_back(
                Engine::ComposeMatrix(axis * (share * motion.amount), Engine::NoRotation, Vec3{1}));
        }
    }
    return moves;
}

}  // namespace

Modeller::Model WithSweptParts(const Modeller::Model& model,
                               const std::vector<Scenes::MotionPlan>& motions) {
    Modeller::Model swept = model;
    for (const Scenes::MotionPlan& motion : motions) {
        const Modeller::Node* pivot = model.Find(motion.node);
        if (!pivot) continue;
        Modeller::Model part;
        // Reads the original model, not `swept`, so copies made for an earlier motion are not
        // copied again.
        for (const Modeller::Mesh& mesh : model.meshes) {
            if (CarriedBy(model, mesh.node, motion.node)) part.meshes.push_back(mesh);
        }
        for (const Mat4& move : Moves(motion, pivot->pose)) {
            for (Modeller::Mesh& mesh : part.Transformed(move).meshes)
                swept.meshes.push_back(std::move(mesh));
        }
    }
    return swept;
}

}  // namespace Cooker
