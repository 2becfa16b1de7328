/*
 * Keeps objects in a tree in which a parent owns its children through unique_ptr and lists them by
 * ascending siblingOrder. To move an object, Detach hands its ownership out and Adopt takes it in
 * at the end of the new list. SiblingIndex finds a child by binary search, so code that changes a
 * list must keep that order.
 */
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Engine {

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

Scene& Object::GetScene() const { return parent ? parent->GetScene() : *scene; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (!newParent) newParent = &GetScene().Root();
    if (newParent == parent) return;
    if (!parent || newParent->IsWithin(*this)) {
        throw std::logic_error("'" + Path() + "' cannot go under '" + newParent->Path() + "'");
    }

    // Pose and scale are read while the old parent still applies, since Adopt changes what they
    // are computed from.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    newParent->Adopt(Detach());
    if (!moved) MarkMoved();
    if (keepWorldPose) {
        SetWorldPose(pose);
        const Vec3 inherited = parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an inherited 3 gives a local 2. An axis inherited as 0
            // keeps its local scale.
            if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
        }
    }
    RefreshActive();
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto at = std::ranges::lower_bound(parent->children, siblingOrder, {},
                                             [](const auto& child) { return child->siblingOrder; });
    return static_cast<int>(at - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    for (int order = 0; const auto& sibling : siblings) sibling->siblingOrder = order++;
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

bool Object::ComesBefore(const Object& other) const {
    const auto depthOf = [](const Object* object) {
        int depth = 0;
        while ((object = object->parent)) ++depth;
        return depth;
    };
    const Object* a = this;
    const Object* b = &other;
    const int deeperBy = depthOf(a) - depthOf(b);
    for (int i = 0; i < deeperBy; ++i) a = a->parent;
    for (int i = 0; i > deeperBy; --i) b = b->parent;
    // One lies within the other, or they are the same: an ancestor comes first, and an object is
    // not before itself.
    if (a == b) return deeperBy < 0;

    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    // For objects of different scenes the climb ends at the two roots, whose siblingOrder ranks
    // the scenes.
    return a->siblingOrder < b->siblingOrder;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    // Counts on from the last child, not from the size: removals leave gaps, and after 0 and 2 the
    // size would give 2 again.
    child->siblingOrder = children.empty() ? 0 : children.back()->siblingOrder + 1;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto at = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*at);
    parent->children.erase(at);
    return self;
}

}  // namespace Engine
