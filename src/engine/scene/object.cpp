/*
 * Creates objects from recipes and spreads changes of activity down the hierarchy. Every creating
 * function ends in AddChild, which builds the child while it is held inactive and then wakes the
 * finished branch in one step. SetActive and Build share RefreshActive, which first updates the
 * flags of a branch and then lets its components reconcile.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

int NextId() {
    static int last = 0;
    return ++last;
}

Object& ParentOrActiveScene(Object* parent) {
    return parent ? *parent : Runtime::Current().scenes.Active().Root();
}

}  // namespace

Object::Object(std::string name) : id(NextId()), name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

Object& Object::AddChild(std::string childName, Recipe childRecipe) {
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(childName))));
    child.layer = layer;
    try {
        child.Build(std::move(childRecipe));
    } catch (...) {
        // A recipe that throws leaves the child dormant, so its components do not wake before the
        // reaper takes it.
        Destroy(child);
        throw;
    }
    return child;
}

void Object::Build(Recipe with) {
    // While this is set the object counts as inactive, and so does all that the recipe puts below
    // it; Awake therefore finds the whole branch in place.
    dormant = true;
    recipe = std::move(with);
    if (recipe) recipe(*this);
    dormant = false;
    RefreshActive();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    Runtime::Current().index.Add(attached);
    attached.Reconcile();
    return attached;
}

void Object::RefreshActive() {
    // The whole branch switches before any hook runs. Hooks may switch other branches, which use
    // the same list above this call's part of it.
    std::vector<Component*>& affected = Runtime::Current().switching;
    const std::size_t first = affected.size();
    SpreadActive(affected);
    // Indexed, since a nested switch may reallocate the list. With 3 entries here, a hook that
    // switches 2 more uses places 3 and 4, and cuts the list back to 3 before it returns.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Reconcile();
    affected.resize(first);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dormant && (!parent || parent->activeInHierarchy);
    // Nothing below can change either, as children depend on this flag and their own switches.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        // Routines stop even on a disabled component, for which Reconcile would have nothing to
        // do.
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

Object& CreateObject(std::string name, Recipe recipe) {
    return ParentOrActiveScene(nullptr).AddChild(std::move(name), std::move(recipe));
}

Object& Instantiate(const Template& source, Object* parent) {
    if (!source) throw std::logic_error("an empty template cannot be instantiated");
    return ParentOrActiveScene(parent).AddChild(source.name, source.recipe);
}

Object& Instantiate(const Template& source, const Pose& pose, Object* parent) {
    const auto placed = [recipe = source.recipe, pose](Object& object) {
        recipe(object);
        object.SetWorldPose(pose);
    };
    // The child remembers the combined recipe, so copying it later repeats the pose too.
    return Instantiate(Template{source.name, placed}, parent);
}

Object& Instantiate(const Object& original, Object* parent) {
    if (!original.GetRecipe()) {
        throw std::logic_error("'" + original.Path() + "' was not made by a recipe of its own");
    }
    // The state is taken now and applied while the copy is still dormant, so a copy of a
    // switched-off object runs no hooks.
    const auto copy = [recipe = original.GetRecipe(), on = original.ActiveSelf()](Object& object) {
        recipe(object);
        object.SetActive(on);
    };
    return Instantiate(Template{original.Name(), copy}, parent);
}

void SetActiveIfAny(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void Destroy(Object& object) { Runtime::Current().reaper.Condemn(object); }

void Destroy(Component& component) { Runtime::Current().reaper.Condemn(component); }

void KeepAcrossScenes(Object& object) {
    object.SetParent(&Runtime::Current().scenes.Persistent().Root());
}

}  // namespace Engine
