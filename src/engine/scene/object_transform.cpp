#include "engine/scene/object.h"

namespace Engine {

void Object::SetLocalPose(const Pose& pose) {
    SetLocalPosition(pose.position);
    SetLocalRotation(pose.rotation);
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(Parent() ? parent->InverseTransformPoint(value) : value);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent->Rotation()) * value : value));
}

void Object::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    }
    return local;
}

void Object::MarkMoved() {
    // The descendants of a moved object are all marked already, so the walk stops at one.
    moved = true;
    for (const auto& child : children) {
        if (!child->moved) child->MarkMoved();
    }
}

void Object::Settle() const {
    const Mat4 local = ComposeMatrix(localPosition, localRotation, localScale);
    if (Parent()) {
        const Mat4& above = parent->WorldMatrix();
        for (int column = 0; column < 4; ++column) {
            const Vec4 c = local[column];
            worldMatrix[column] = above[0] * c.x + above[1] * c.y + above[2] * c.z;
        }
        worldMatrix[3] += above[3];
        worldRotation = parent->worldRotation * localRotation;
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
    }
    ++transformVersion;
    moved = false;
}

}  // namespace Engine
