#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

class Object;

/// A static glTF 2.0 model, converted to the engine's space.
///
/// A material's `extras` may hold "surface": "grain" or "ripples", and "castsShadows": false.
class Model final : public Asset {
public:
    static constexpr int NoParent = -1;

    struct Node {
        std::string name;
        int parent = NoParent;  ///< Always earlier in `nodes`.
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        std::shared_ptr<const Mesh> mesh;                  ///< None on a group or an anchor.
        std::vector<std::shared_ptr<Material>> materials;  ///< One for each part of the mesh.
    };

    std::vector<Node> nodes;

    /// From a .glb or .gltf file. Throws, saying what is wrong, rather than trust any index in it.
    static std::shared_ptr<Model> Decode(const std::filesystem::path& file);

    /// Makes an object of each node below `parent`, named after the node and on `parent`'s layer,
    /// with a `MeshRenderer` where the node has a mesh. The objects do not need the model to live.
    void Place(Object& parent) const;

    /// For each node, from its own space to the model's.
    std::vector<Mat4> NodeMatrices() const;

    /// Around every mesh, in the model's own space.
    Bounds LocalBounds() const;
};

}  // namespace Engine
