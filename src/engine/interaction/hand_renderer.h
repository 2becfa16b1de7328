#pragma once

#include "engine/interaction/tube_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/xr/hand_joints.h"

namespace Engine {

/// Keeps a smooth skin, one mesh, around the joints of a tracked hand, and hides it while the hand
/// is lost. Its object must stand at the origin of the tracking space.
class HandRenderer final : public Component {
public:
    HandSide side = HandSide::Right;
    Ref<MeshRenderer> renderer;  ///< Its mesh is made here.
    Color skinColor = Colors::White;
    Color cuffColor = Colors::White;

private:
    void LateUpdate() override;

    void LayPalm(const HandJoints& joints);
    void LayFinger(const HandJoints& joints, HandJoint knuckle, float radius);
    void LayThumb(const HandJoints& joints);

    TubeMesh skin;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
