/*
 * Tests the copies made from a finished model: the baked one at full size, the reduced one for the
 * table and the plain one for collisions. Bake shades the vertices and merges meshes,
 * MakeTableCopy cuts triangles and draws to fixed budgets, and MakeCollisionCopy leaves just
 * walkable floor and obstacles. The roles on the meshes decide which copy a part goes into.
 * ContentHash then serves as the yardstick for whether two results are the same, also across
 * threads.
 */
#include "modeller/process/copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {
namespace {

// White is 1 in linear colour, so after baking a vertex's colour is the light it receives.
constexpr Material White = Paint(0xffffff);

/// A wall standing on a floor, the two meeting in an inside corner along z = -0.1.
Model Corner() {
    return Box({10, 0.2f, 10}, White, 0) + Box({10, 4, 0.2f}, White, 0).At(0, 0.2f, 0);
}

/// The brightness of the floor's top face at the vertex nearest a point.
float FloorLightNear(const Model& model, Vec3 point) {
    float best = std::numeric_limits<float>::max();
    float light = 0;
    for (const Mesh& mesh : model.meshes) {
        for (const Vertex& vertex : mesh.vertices) {
            // Keeps to vertices that face up at the floor's height. The wall's top also faces up,
            // but at 4.2, and its foot lies at 0.2 but faces down.
            if (vertex.normal.y < 0.99f || std::abs(vertex.position.y - 0.2f) > 1e-4f) continue;
            const float distance = glm::length(vertex.position - point);
            if (distance < best) {
                best = distance;
                light = vertex.color.r;
            }
        }
    }
    // If no vertex matched, best is still the largest float and this fails, so the 0 returned
    // isn't mistaken for darkness.
    EXPECT_LT(best, 0.5f) << "no floor vertex near the point";
    return light;
}

TEST(Bake, DarkensAnInsideCornerAndLeavesAnOpenFace) {
    const Model baked = Bake(Corner());
    EXPECT_LT(FloorLightNear(baked, {0, 0.2f, -0.1f}), 0.75f);
    // This point is 3.9 m in front of the wall, where hardly any of its shade should reach.
    EXPECT_GT(FloorLightNear(baked, {0, 0.2f, -4}), 0.97f);
    // The floor was split finely enough for the shade to fade out across it.
    EXPECT_GT(baked.TriangleCount(), Corner().TriangleCount() * 10);
    // The splitting that makes room for the shade must still stay under the limit for full size.
    EXPECT_LE(baked.TriangleCount(), FullSizeTriangles);
}

TEST(Bake, MergesEachShadingClassOfEachCarrier) {
    Model model = Box({1, 1, 1}, White) + Box({1, 1, 1}, GreyPaint).At(2, 0, 0) +
                  Cylinder(0.2f, 2, Steel).At(-2, 0, 0);
    model += Box({40, 0.1f, 40}, Grass).At(0, -0.1f, 0).As(Surroundings);
    // A wheel and a bar of the same steel under one moving node, which should end as a single
    // mesh.
    model += (Cylinder(0.5f, 0.2f, Steel) + Box({0.1f, 1, 0.1f}, Steel))
                 .Anchor("tip", {0, 1, 0})
                 .Moving("rotor")
                 .At(0, 2, 0);
    model += Box({3, 0.5f, 3}, DarkPaint).As(TableOnly);

    const Model baked = Bake(model);
    std::vector<std::pair<std::string, Shading>> draws;
    // Reading the first vertex is enough, because a merged mesh holds a single shading class.
    for (const Mesh& mesh : baked.meshes) draws.emplace_back(mesh.node, mesh.vertices[0].shading);
    // The white and grey boxes share a draw, since colour sits on the vertices and only the
    // shading class divides them. Steel under the rotor stays apart from steel at the root because
    // it has to move. The order is part of the comparison.
    const std::vector<std::pair<std::string, Shading>> expected{{"", Shading::Paint},
                                                                {"", Shading::Metal},
                                                                {"surroundings", Shading::Matte},
                                                                {"rotor", Shading::Metal}};
    EXPECT_EQ(draws, expected);
    EXPECT_TRUE(baked.meshes[2].Has(Surroundings));
    ASSERT_NE(baked.Find("surroundings"), nullptr);
    ASSERT_NE(baked.Find("tip"), nullptr);
    EXPECT_TRUE(baked.Find("rotor")->moving);
    // The table's plinth is not at full size.
    EXPECT_LT(baked.Extent().max.y, 3.3f);
    EXPECT_GT(baked.Extent().Size().x, 39);
}

/// A wavy sheet 6 m across, of 2 n² triangles that share their corners.
Mesh Sheet(int n, Material material) {
    Mesh sheet;
    // One more line of points than of cells each way: n = 180 gives 181 x 181 vertices and 64,800
    // triangles.
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const float x = 6 * static_cast<float>(i) / n - 3;
            const float z = 6 * static_cast<float>(j) / n - 3;
            // The upward normals only fill the place until Smooth works them out from the
            // triangles.
            sheet.vertices.push_back({{x, 0.2f * std::sin(3 * x) * std::cos(2 * z), z},
                                      {0, 1, 0},
                                      material.Linear(),
                                      material.shading});
        }
    }
    // Vertices were added with j running fastest, so one step of i skips n + 1 of them.
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (n + 1) + j); };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Two triangles split the cell along one diagonal, both wound so that they face up.
            sheet.indices.insert(sheet.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1),
                                                       at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    sheet.Smooth(60);
    return sheet;
}

/// Many triangles, and parts that move, each of its own size.
Model Busy() {
    Model model{Sheet(180, White)};
    model += Cylinder(0.5f, 4, Steel, 0);
    for (int part = 1; part <= 6; ++part) {
        // Sizes run from 0.2 to 1.2 without a tie, so which parts are the largest is never in
        // doubt.
        const auto size = static_cast<float>(part) * 0.2f;
        model += Box({size, size, size}, BluePaint)
                     .Moving("part_" + std::to_string(part))
                     .At(static_cast<float>(part) * 2, 0, 5);
    }
    // The ground and the small brass pin are there to be left out of the table copy.
    model += Box({200, 0.1f, 200}, Grass).As(Surroundings);
    model += Cylinder(0.01f, 0.1f, Brass).At(1, 2, 0).As(Detail);
    return model;
}

TEST(TableCopy, KeepsToItsBudgetsAndItsNodes) {
    const Model model = Busy();
    // Makes sure the model is far over the budget, or the checks below would pass without any
    // reduction.
    ASSERT_GT(model.TriangleCount(), TableTriangles * 2);
    const Model copy = MakeTableCopy(model);

    EXPECT_LE(copy.TriangleCount(), TableTriangles);
    // A lower bound too, so that a copy reduced to almost nothing can't pass.
    EXPECT_GT(copy.TriangleCount(), TableTriangles / 2);
    EXPECT_LE(copy.meshes.size(), TableDraws);
    for (const Mesh& mesh : copy.meshes) {
        EXPECT_FALSE(mesh.Has(Surroundings | Detail));
        EXPECT_TRUE(std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [&](const Vertex& v) {
            return v.shading == mesh.vertices[0].shading;
        }));
    }
    // Root paint and metal leave three draws, which the three largest parts keep.
    for (int part = 1; part <= 6; ++part) {
        const Node* node = copy.Find("part_" + std::to_string(part));
        ASSERT_NE(node, nullptr);
        // Parts 4 to 6, with sides of 0.8 to 1.2, go on moving. The smaller three lose their own
        // draw and stand still, but their nodes remain for whatever refers to them.
        EXPECT_EQ(node->moving, part > 3) << node->name;
    }
    EXPECT_EQ(copy.nodes.size(), model.nodes.size());
    // It keeps its metres: the sheet is still 6 m across.
    EXPECT_NEAR(copy.Extent().min.x, -3, 1e-3f);
}

TEST(TableCopy, KeepsCutSolidsThatOnlyTheCoarseWayReduces) {
    // Cut faces meet the cut walls along borders that the gentle reduction may not move.
    Model tubes;
    // 144 tubes, each with a slanting cut and so with borders of its own.
    for (int i = 0; i < 12; ++i) {
        for (int k = 0; k < 12; ++k) {
            tubes += Tube(0.4f, 0.3f, 3, Steel)
                         .Cut(HalfSpace({0, 1.5f, 0}, {1, 1, -1}))
                         .At(static_cast<float>(i), 0, static_cast<float>(k));
        }
    }
    ASSERT_GT(tubes.TriangleCount(), TableTriangles * 2);
    const Model copy = MakeTableCopy(tubes);
    EXPECT_LE(copy.TriangleCount(), TableTriangles);
    // A looser bound than for the busy model, as the coarse way may land well below the budget.
    EXPECT_GT(copy.TriangleCount(), TableTriangles / 4);
    EXPECT_NEAR(copy.Extent().max.x, tubes.Extent().max.x, 0.1f);
}

TEST(CollisionCopy, KeepsTheWalkableFloorApartAndNothingElse) {
    Model model = Box({8, 0.3f, 8}, Concrete).As(Walkable) + Box({1, 2, 1}, Steel).At(1, 0.3f, 1);
    // Brings in enough triangles to force a reduction. Freezing drops the nodes of its parts, and
    // the shift of 20 m keeps it clear of the floor under test.
    model += Busy().Without(Surroundings).Frozen().At(0, 0, 20);
    model += Box({1, 1, 1}, Glass).At(-2, 0.3f, 0).As(NoCollision);
    model += Box({0.5f, 5, 0.5f}, DarkPaint).At(0, 0.3f, -3).As(Detail);
    model += Box({0.5f, 5, 0.5f}, DarkPaint).At(2, 0.3f, -3).As(TableOnly);
    model += Box({1, 1, 1}, RedPaint).Moving("door").At(-3, 0.3f, 3);
    ASSERT_GT(model.TriangleCount(), CollisionTriangles);

    const Model copy = MakeCollisionCopy(model);
    // One mesh for the floor and one for the rest. The door's node goes, though its box stays as
    // an obstacle.
    ASSERT_EQ(copy.meshes.size(), 2U);
    ASSERT_EQ(copy.nodes.size(), 1U);
    EXPECT_EQ(copy.nodes[0].name, "walkable");
    EXPECT_LE(copy.TriangleCount(), CollisionTriangles);

    // Looked up by node, so the test doesn't depend on which of the two comes first.
    const auto walkable = std::find_if(copy.meshes.begin(), copy.meshes.end(),
                                       [](const Mesh& mesh) { return mesh.node == "walkable"; });
    ASSERT_NE(walkable, copy.meshes.end());
    EXPECT_TRUE(walkable->Has(Walkable));
    // Reduction mustn't sink or shrink the floor, or feet would no longer meet what is drawn.
    EXPECT_NEAR(walkable->Extent().max.y, 0.3f, 1e-4f);
    EXPECT_NEAR(walkable->Extent().Size().x, 8, 1e-3f);
    const Mesh& rest = copy.meshes[walkable == copy.meshes.begin() ? 1 : 0];
    EXPECT_TRUE(rest.node.empty());
    EXPECT_FALSE(rest.Has(Walkable));
    // Neither the pane nor the thin posts stop anyone, but the door does.
    EXPECT_LT(rest.Extent().max.y, 4.5f);
    // The sheet ends at x = -3 and the door reaches -3.5, so only the door can satisfy this.
    EXPECT_LT(rest.Extent().min.x, -3);
}

TEST(ContentHash, FollowsEveryChangeAndNothingElse) {
    const Model model = Corner() + Box({1, 1, 1}, Steel).Moving("lid").At(0, 3, 0);
    const std::uint64_t hash = ContentHash(model);
    // Hashing a fresh copy on another thread shows that the value comes from the content and not
    // from addresses in memory.
    auto elsewhere = std::async(std::launch::async, [&] { return ContentHash(Model{model}); });
    EXPECT_EQ(elsewhere.get(), hash);

    Model moved = model;
    // A tenth of a millimetre on one vertex has to be enough.
    moved.meshes[0].vertices[3].position.x += 1e-4f;
    Model recoloured = model;
    recoloured.meshes[1].vertices[0].color.g *= 0.5f;
    Model renamed = model;
    renamed.nodes[0].name = "cover";
    Model still = model;
    still.nodes[0].moving = false;
    Model roled = model;
    roled.meshes[0].roles |= Walkable;
    // The five copies differ from the model in one thing each: a position, a colour, a node's
    // name, its moving flag and a mesh's roles. A change the hash missed would pass for the same
    // model.
    for (const Model* changed : {&moved, &recoloured, &renamed, &still, &roled})
        EXPECT_NE(ContentHash(*changed), hash);
}

TEST(Copies, AreTheSameOnAnyThread) {
    const Model model = Busy();
    // Comparing hashes covers geometry, colours, nodes and roles at once, so work that depended on
    // thread or timing would show up here.
    const std::uint64_t table = ContentHash(MakeTableCopy(model));
    const std::uint64_t baked = ContentHash(Bake(Corner()));
    auto again = std::async(std::launch::async, [&] {
        return std::pair{ContentHash(MakeTableCopy(model)), ContentHash(Bake(Corner()))};
    });
    EXPECT_EQ(again.get(), std::pair(table, baked));
}

}  // namespace
}  // namespace Modeller
