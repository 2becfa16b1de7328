/*
 * Finds scene objects for the script commands by what a script can call them, and finds a point to
 * aim at on them. The search walks the loaded scenes depth first, parents before children, and
 * that order settles which of several matches is taken.
 */
#include "app/script/named_object.h"

#include <optional>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace Orvanta {
namespace {

using Engine::Object;

void CollectActive(const Object& parent, std::vector<Object*>& found) {
    for (const auto& child : parent.Children()) {
        // An inactive child hides its whole subtree, so nothing below it is visited.
        if (!child->ActiveInHierarchy()) continue;
        found.push_back(child.get());
        CollectActive(*child, found);
    }
}

std::optional<Engine::Vec3> CentreOf(Engine::Component& component) {
    if (auto* collider = dynamic_cast<Engine::Collider*>(&component)) {
        return collider->WorldBounds().Center();
    }
    if (dynamic_cast<Engine::Graphic*>(&component)) return Engine::RectOf(component).WorldCenter();
    return std::nullopt;
}

}  // namespace

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> found;
    for (const auto& scene : Engine::LoadedScenes().All()) CollectActive(scene->Root(), found);
    return found;
}

std::string LabelTextOf(const Object& object) {
    const auto* label = object.GetComponent<Engine::Label>();
    return label ? label->Text() : std::string();
}

Object& NamedObject(const std::string& name) {
    for (Object* object : ActiveObjects()) {
        // Comparing the last part first spares building the full path of an object that cannot
        // match.
        const bool isPath = name.ends_with(object->Name()) && object->Path() == name;
        // The three ways rank equally: an earlier object with the label `Start` wins over a later
        // one with that name.
        if (object->Name() == name || isPath || LabelTextOf(*object) == name) return *object;
    }
    throw std::runtime_error("no active object is called '" + name + "'");
}

namespace {

/// The centre of the first collider or graphic at or below `object`, in hierarchy order. It
/// allocates nothing, since an aim asks for it every frame.
std::optional<Engine::Vec3> FirstCentreBelow(const Object& object) {
    for (const auto& component : object.Components()) {
        if (const auto centre = CentreOf(*component)) return centre;
    }
    for (const auto& child : object.Children()) {
        // The child's own flag is enough, since the descent has already passed its parents up to
        // `object`, whose own state is left to the caller.
        if (!child->ActiveSelf()) continue;
        if (const auto centre = FirstCentreBelow(*child)) return centre;
    }
    return std::nullopt;
}

}  // namespace

Engine::Vec3 PointOf(const Object& object) {
    return FirstCentreBelow(object).value_or(object.Position());
}

}  // namespace Orvanta
