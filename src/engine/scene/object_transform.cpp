#include "engine/scene/object.h"

#include <cstring>

namespace Engine {
namespace {

// Four floats in one register. glm's vectors work a lane at a time, and settling the objects that
// have moved spends most of its time in the product below.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

Lanes Load(const Vec4& vector) {
    Lanes lanes;
    std::memcpy(&lanes, &vector, sizeof lanes);
    return lanes;
}

void Store(Vec4& vector, Lanes lanes) { std::memcpy(&vector, &lanes, sizeof lanes); }

/// `above * ComposeMatrix(position, q, scale)`, with the same sums in the same order.
Mat4 ComposeUnder(const Mat4& above, Vec3 position, Quat q, Vec3 scale) {
    const Lanes x = Load(above[0]), y = Load(above[1]), z = Load(above[2]);
    const auto column = [&](float cx, float cy, float cz) { return x * cx + y * cy + z * cz; };
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 product;
    Store(product[0],
          column((1 - 2 * (yy + zz)) * scale.x, 2 * (xy + wz) * scale.x, 2 * (xz - wy) * scale.x));
    Store(product[1],
          column(2 * (xy - wz) * scale.y, (1 - 2 * (xx + zz)) * scale.y, 2 * (yz + wx) * scale.y));
    Store(product[2],
          column(2 * (xz + wy) * scale.z, 2 * (yz - wx) * scale.z, (1 - 2 * (xx + yy)) * scale.z));
    Store(product[3], column(position.x, position.y, position.z) + Load(above[3]));
    return product;
}

}  // namespace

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
    if (Parent()) {
        worldMatrix = ComposeUnder(parent->WorldMatrix(), localPosition, localRotation, localScale);
        worldRotation = parent->worldRotation * localRotation;
    } else {
        worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
        worldRotation = localRotation;
    }
    ++transformVersion;
    moved = false;
}

}  // namespace Engine
