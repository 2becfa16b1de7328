/*
 * Builds three transformers and a switchyard from their default shapes, then strings lines between
 * them. The lines take their ends from named nodes in the finished models, so both models must be
 * placed before the lines are drawn. Transformers, switchyard and lines stay separate until the
 * return, where only the lines, tower included, are tagged as detail without collision.
 */
#include "modeller/machines/grid_connection.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/lattice.h"
#include "modeller/kit/pipe.h"
#include "modeller/machines/power_transformer.h"
#include "modeller/machines/switchyard.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model GridConnection(const GridConnectionShape& s) {
    const PowerTransformerShape unit;
    constexpr float Pitch = 10;
    Model yard;
    for (int phase = 0; phase < 3; ++phase) {
        const float x = s.firstTransformer + Pitch * static_cast<float>(phase);
        yard += PowerTransformer(unit).At(x, 0, s.transformerZ);
        yard += Box({0.6f, 8, 7}, Concrete).At(x + Pitch / 2, 0, s.transformerZ);
        const float tankBack = s.transformerZ + unit.tank.z / 2;
        // The duct starts at the tank's back and runs 1.2 m past the hall's front face, so it ends
        // inside the wall line.
        yard += Box({1.2f, 0.8f, s.hallFront - tankBack + 1.2f}, GreyPaint)
                    .At(x, 3.8f, (s.hallFront + tankBack) / 2 + 0.6f);
    }
    // The loop puts a wall on the +x side of each unit; this one closes the row, giving walls at x
    // = 115, 125, 135 and 145 by default.
    yard += Box({0.6f, 8, 7}, Concrete).At(s.firstTransformer - Pitch / 2, 0, s.transformerZ);

    const SwitchyardShape shape;
    const Model switchyard = Switchyard(shape).At(s.switchyard);
    Model lines;
    std::vector<Vec3> tops;
    for (const Node& node : yard.nodes)
        if (node.name.starts_with("bushing_top")) tops.push_back(node.pose.position);
    const float busbarStart = s.switchyard.x - shape.bayWidth * static_cast<float>(shape.bays) / 2;
    for (std::size_t phase = 0; phase < tops.size(); ++phase) {
        const Vec3 end{busbarStart, shape.busbarHeight + 0.2f,
                       s.switchyard.z - 3.2f + 1.2f * static_cast<float>(phase)};
        // Each line climbs to its own height first, so that it clears the next units' bushings.
        const Vec3 over = tops[phase] + Vec3{0, 3 + 2 * static_cast<float>(phase), 0};
        lines += Pipe({tops[phase], over, over + Vec3{6, 0, 0}, end}, 0.06f, Steel, 6);
    }
    if (const Node* leaving = switchyard.Find("line_end")) {
        constexpr float TowerHeight = 42;
        // Multiplying by (1, 0, 1) drops the node's height, so the tower stands at y = 0. Without
        // a "line_end" node there is no tower.
        const Vec3 tower = leaving->pose.position * Vec3{1, 0, 1} + Vec3{0, 0, 70};
        LatticeShape lattice;
        lattice.height = TowerHeight;
        lattice.bottomWidth = 8;
        lattice.topWidth = 2;
        lattice.bays = 8;
        lattice.member = 0.3f;
        lines += Lattice(lattice, Steel).At(tower);
        for (const float y : {TowerHeight - 12, TowerHeight - 4})
            lines += Box({16, 1.2f, 1.2f}, Steel).At(tower + Vec3{0, y, 0});
        for (const float x : {-6.0f, 0.0f, 6.0f}) {
            const Vec3 from = leaving->pose.position + Vec3{x * 0.7f, -1.2f, 0};
            // The conductor ends 1.5 m under the lower crossarm, at 28.5 m, and spreads from 4.2 m
            // off centre to 6.
            const Vec3 span = tower + Vec3{x, TowerHeight - 12 - 1.5f, 0} - from;
            lines += Cylinder(0.05f, glm::length(span), Steel, 0, 6).Along(span).At(from);
        }
    }
    return yard + switchyard + lines.As(Detail | NoCollision);
}

}  // namespace Modeller
