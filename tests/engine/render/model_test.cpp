/*
 * Writes glTF samples to the test's content folder, loads or decodes them, and checks the
 * resulting nodes, meshes and rendered picture. Intact samples must keep their layout in both the
 * text and the binary form, while altered ones probe flat shading, the packing of several
 * primitives into one mesh, and failed loads. A failed load has to give null and exactly one
 * logged line with the file's address, so the log is cleared before each attempt.
 */
#include "engine/render/model.h"

#include <cstring>
#include <functional>

#include "engine/assets/catalogue.h"
#include "engine/render/gltf_sample.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/render_test.h"
#include "engine/scene/object.h"
#include "engine/system/files.h"

namespace Engine {
namespace {

class Models : public Testing::RenderTest {
protected:
    Models() { camera.GetObject().SetLocalPosition({0, 0, -3}); }

    /// Loads the model at `address` and places it at the origin.
    static Object& Place(const std::string& address) {
        // The root exists even when the load fails; it then has no children, and ExpectSample
        // stops at its search for "Group".
        Object& root = CreateObject("Model");
        if (const std::shared_ptr<Model> model = LoadAsset<Model>(address)) model->Place(root);
        return root;
    }

    /// The sample shows its red square on the right, and its picture upright on the left.
    void ExpectSample(const Object& placed) {
        const Object* group = placed.FindChild("Group");
        ASSERT_TRUE(group);
        for (const char* name : {"Right", "Left"}) {
            const Object* part = group->FindChild(name);
            EXPECT_TRUE(part && part->GetComponent<MeshRenderer>()) << name;
        }

        const Picture picture = Render();
        const Vec2 red = CentreOf(picture, Red);
        const Vec2 green = CentreOf(picture, Green);
        const Vec2 blue = CentreOf(picture, Blue);
        // CentreOf gives -1 for a colour with no pixels, so the smallest of the three x values
        // shows whether one is missing.
        EXPECT_GT(std::min({red.x, green.x, blue.x}), 0.0f) << "every colour shows";
        EXPECT_GT(red.x, 0.6f) << "the +x square shows on the right, and in its vertices' colour";
        EXPECT_LT(green.x, 0.4f);
        EXPECT_LT(blue.x, 0.4f);
        EXPECT_GT(green.y, 0.5f) << "the picture is upright";
        EXPECT_LT(blue.y, 0.5f);
    }

    // The three filters leave gaps between them, so a blended edge pixel such as {128, 128, 0}
    // counts for none.
    static bool Red(Color32 pixel) { return pixel.r > 200 && pixel.g < 40 && pixel.b < 40; }
    static bool Green(Color32 pixel) { return pixel.g > 128 && pixel.r < 40 && pixel.b < 90; }
    static bool Blue(Color32 pixel) { return pixel.b > 128 && pixel.r < 40 && pixel.g < 90; }
};

TEST_F(Models, KeepTheirSidesNamesVertexColoursAndPictures) {
    const Testing::GltfSample sample;
    sample.Write(content.Path() / "text");
    sample.WriteBinary(content.Path() / "binary");
    // Both forms go through the same checks, one at a time: the first model is destroyed before
    // the second is placed, or its squares would show in the second picture.
    for (const char* address : {"text/model.gltf", "binary/model.glb"}) {
        Object& placed = Place(address);
        ExpectSample(placed);
        Destroy(placed);
        Step();
    }
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(Models, ShadeFlatTheTrianglesOfCornersFarApart) {
    // Their area overflows a float; the right square comes without normals.
    constexpr float Far = 1e20f;
    Testing::GltfSample sample;
    // The corners are the first 12 floats, 48 bytes, of the buffer. Both meshes read them through
    // accessor 0, so this scales both squares.
    for (std::size_t at = 0; at < 12 * sizeof(float); at += sizeof(float)) {
        float corner = 0;
        std::memcpy(&corner, &sample.buffer[at], sizeof corner);
        // 0.3 becomes 3e19 and a side 6e19. The cross product of two sides is then 3.6e39, past a
        // float's largest value of about 3.4e38, though each corner is still finite.
        corner *= Far;
        std::memcpy(&sample.buffer[at], &corner, sizeof corner);
    }
    const std::shared_ptr<Model> model = Model::Decode(sample.Write(content.Path() / "far"));
    for (const Model::Node& node : model->nodes) {
        // "Group" is a node without a mesh.
        if (!node.mesh) continue;
        for (const Vec3 normal : node.mesh->Data().normals)
            EXPECT_NEAR(glm::length(normal), 1, 1e-6) << node.name;
    }
}

TEST_F(Models, KeepEachPrimitivesVerticesInTheirOwnPartOfOneMesh) {
    // Flat with colours, smooth with a picture (its normals read from the corners), flat with
    // neither: the first and the last take a vertex a corner.
    Testing::GltfSample sample;
    // This replaces the primitives of the "Right" mesh. The second one names the position accessor
    // as its normals too, so each expected normal is simply the vertex's own position.
    sample.json["meshes"][0]["primitives"] = {
        {{"attributes", {{"POSITION", 0}, {"COLOR_0", 1}}}, {"indices", 3}},
        {{"attributes", {{"POSITION", 0}, {"NORMAL", 0}, {"TEXCOORD_0", 2}}}, {"indices", 3}},
        {{"attributes", {{"POSITION", 0}}}, {"indices", 3}}};
    const std::shared_ptr<Model> model = Model::Decode(sample.Write(content.Path() / "parts"));
    const auto right = std::ranges::find(model->nodes, "Right", &Model::Node::name);
    ASSERT_NE(right, model->nodes.end());
    const MeshData& data = right->mesh->Data();

    // A flat part needs a vertex for each of its 6 indices, as corners cannot share a normal; the
    // smooth part keeps the 4 shared ones. Every attribute array has this full length, even where
    // a part lacks the attribute.
    constexpr std::size_t Vertices = 6 + 4 + 6;
    for (const std::size_t length :
         {data.positions.size(), data.normals.size(), data.colors.size(), data.uvs.size()})
        EXPECT_EQ(length, Vertices);
    ASSERT_EQ(data.parts.size(), 3u);
    const Vec3 square[]{{-0.3f, -0.3f, 0}, {0.3f, -0.3f, 0}, {0.3f, 0.3f, 0}, {-0.3f, 0.3f, 0}};
    // Turned upright: the picture's rows run from the bottom.
    const Vec2 uvs[]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The sample's triangles (0 1 2) (0 2 3), wound the other way for the mirrored space.
    const int corners[]{0, 2, 1, 0, 3, 2};
    // Indices count from the start of the whole mesh, not of the part. For part 1 and i = 1, entry
    // 7 must lead to corner 2, at {0.3, 0.3, 0} with uv {1, 1}.
    for (std::uint32_t part = 0; part < 3; ++part) {
        EXPECT_EQ(data.parts[part].firstIndex, 6 * part);
        for (std::uint32_t i = 0; i < 6; ++i) {
            const std::uint32_t vertex = data.indices.at(6 * part + i);
            EXPECT_EQ(data.positions.at(vertex), square[corners[i]]) << part << i;
            const bool red = part == 0;
            // Red vertices have no green. The parts without colours are filled with white, so
            // their green is 255; missing uvs are filled with zero.
            EXPECT_EQ(data.colors.at(vertex).g, red ? 0 : 255) << part << i;
            EXPECT_EQ(data.uvs.at(vertex), part == 1 ? uvs[corners[i]] : Vec2{0}) << part << i;
        }
    }
    // Vertices 6 to 9 belong to the smooth part, after the 6 of the first. The match is exact, so
    // the normals read from the file must not be rescaled to length 1.
    for (std::size_t vertex = 6; vertex < 10; ++vertex)
        EXPECT_EQ(data.normals[vertex], data.positions[vertex]);
}

/// A spoilt sample, or the bytes of a file that stands in its place.
struct Damage {
    const char* what;
    // When empty, the sample is written intact and `replacement` then overwrites model.gltf.
    std::function<void(Testing::GltfSample&)> spoil;
    std::string replacement;
};

TEST_F(Models, ADamagedFileFailsItsLoadWithALineThatNamesIt) {
    using Sample = Testing::GltfSample;
    // Each entry breaks one thing in an otherwise valid sample. Byte 144 is where the 16-bit
    // indices begin, so setting it to 9 turns the first index from 0 to 9, while the mesh has 4
    // vertices.
    const Damage damages[] = {
        {"an index past the vertices", [](Sample& s) { s.buffer[144] = 9; }},
        {"an index of a signed type",
         [](Sample& s) { s.json["accessors"][3]["componentType"] = 5122; }},
        {"an accessor past its view", [](Sample& s) { s.json["accessors"][0]["count"] = 400; }},
        {"a sparse index past the end",
         [](Sample& s) {
             // The index view serves here as the list of sparse positions to replace, with one
             // entry.
             s.json["accessors"][0]["sparse"] = {
                 {"count", 1},
                 {"indices", {{"bufferView", 3}, {"componentType", 5123}}},
                 {"values", {{"bufferView", 0}}}};
             // That one entry now reads 40, though the accessor has only 4 elements.
             s.buffer[144] = 40;
         }},
        {"a view past its buffer",
         [](Sample& s) { s.json["bufferViews"][1]["byteLength"] = 4000; }},
        {"a buffer shorter than it says", [](Sample& s) { s.buffer.resize(100); }},
        {"a number that is not finite",
         [](Sample& s) {
             const float nan = std::numeric_limits<float>::quiet_NaN();
             // The start of the buffer is the x of the first corner.
             std::memcpy(s.buffer.data(), &nan, sizeof nan);
         }},
        {"a node that is its own ancestor",
         [](Sample& s) { s.json["nodes"][1]["children"] = {0}; }},
        {"a node shared by two parents", [](Sample& s) { s.json["nodes"][1]["children"] = {2}; }},
        {"a mesh that is not there", [](Sample& s) { s.json["nodes"][1]["mesh"] = 7; }},
        {"a material that is not there",
         [](Sample& s) { s.json["meshes"][0]["primitives"][0]["material"] = 5; }},
        {"a scene that is not there", [](Sample& s) { s.json["scene"] = 3; }},
        {"counts with nothing behind them, read again and again",
         [](Sample& s) {
             // The new accessor is number 4. Having no buffer view it stands for zeros, so a few
             // bytes of text ask for 4,194,304 vectors of 12 bytes, about 50 MB, and the three
             // primitives below ask for it three times.
             s.json["accessors"].push_back(
                 {{"componentType", 5126}, {"count", 1 << 22}, {"type", "VEC3"}});
             const nlohmann::json zeros = {{"attributes", {{"POSITION", 4}}}};
             s.json["meshes"][0]["primitives"] = {zeros, zeros, zeros};
         }},
        {"a matrix of the wrong length",
         [](Sample& s) {
             // A glTF matrix has 16 numbers.
             s.json["nodes"][0]["matrix"] = {1, 0, 0};
         }},
        {"a missing buffer file", [](Sample& s) { s.json["buffers"][0]["uri"] = "absent.bin"; }},
        {"a buffer outside the folder",
         [](Sample& s) { s.json["buffers"][0]["uri"] = "../model.bin"; }},
        {"a picture that is no picture",
         [](Sample& s) { s.json["images"][0]["uri"] = "model.bin"; }},
        {"an unknown extension that it needs",
         [](Sample& s) { s.json["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }},
        {"a text cut short", {}, R"({"asset": {"version": "2.0"}, "nodes": [{"name": )"},
        {"an empty file", {}, ""},
    };
    for (const auto& [what, spoil, replacement] : damages) {
        Testing::GltfSample sample;
        if (spoil) spoil(sample);
        const auto file = sample.Write(content.Path() / "models");
        // This comes after Write, so the buffer and the picture are in place and only the model's
        // text is at fault.
        if (!spoil) Testing::GltfSample::WriteBytes(file, replacement);
        log.problems.clear();
        // Every round loads the same address, so the catalogue is told to free what is unused
        // before it is asked again.
        Use<Catalogue>().FreeUnusedAssets();

        EXPECT_FALSE(LoadAsset<Model>("models/model.gltf")) << what;
        // An assertion, not an expectation, because the next line reads the first entry.
        ASSERT_EQ(log.problems.size(), 1u) << what;
        EXPECT_THAT(log.problems[0], testing::HasSubstr("models/model.gltf: ")) << what;
        Step();
    }

    const auto binary = Testing::GltfSample{}.WriteBinary(content.Path() / "models");
    const std::string whole = ReadFile(binary).value_or("");
    // The header at the front survives and still states the full length, which the halved file no
    // longer has.
    Testing::GltfSample::WriteBytes(binary, std::string_view{whole}.substr(0, whole.size() / 2));
    log.problems.clear();
    EXPECT_FALSE(LoadAsset<Model>("models/model.glb")) << "a binary file cut short";
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("models/model.glb: ")));
}

}  // namespace
}  // namespace Engine
