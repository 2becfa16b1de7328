#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/recipe.h"

namespace Engine {

class Scene;

/// Whether a search also looks at objects that are switched off.
enum class Include { Active, Inactive };

/// A named node of a scene with a transform. It owns its children and its components.
class Object final : public Referent {
public:
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    /// Unique within the run.
    int Id() const { return id; }
    Scene& GetScene() const;

    /// A new child starts on its parent's layer.
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the hooks that the change calls for before it returns.
    void SetActive(bool value);

    // Hierarchy

    /// Null at the top of a scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    /// Runs `recipe` on a new last child, remembers it for `Instantiate`, and then wakes the child.
    Object& AddChild(std::string childName, Recipe recipe = {});
    /// A null parent means the top of this object's scene.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index out of range means first or last.
    void SetSiblingIndex(int index);
    /// The first descendant of that name in hierarchy order, active or not.
    Object* FindChild(std::string_view childName) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    /// The order of finding: scenes as loaded, parents first, siblings in order, persistent last.
    bool ComesBefore(const Object& other) const;

    // Transform: plain names are in world space

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Pose LocalPose() const { return {localPosition, localRotation}; }
    void SetLocalPosition(Vec3 value) { Change(localPosition, value); }
    void SetLocalRotation(Quat value) { Change(localRotation, value); }
    void SetLocalScale(Vec3 value) { Change(localScale, value); }
    void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform}); }
    void SetLocalPose(const Pose& pose);

    const Mat4& WorldMatrix() const { return Settled().worldMatrix; }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Settled().worldRotation; }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// The product of the local scales; exact unless a child is turned under an uneven scale.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetWorldPose(const Pose& pose);

    Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(WorldMatrix(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from any earlier reading if the object has moved in the world since. Never 0.
    std::uint32_t TransformVersion() const { return Settled().transformVersion; }

    // Components: T may be a base class or an interface

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object this runs `Awake` and `OnEnable` before it returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The nearest on this object or above it, active or not.
    template <typename T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// The first on this object or below it. `Include::Active` leaves out the branches that are
    /// switched off below this object.
    template <typename T>
    T* GetComponentInChildren(Include include = Include::Active) const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children) {
            if (!child->activeSelf && include == Include::Active) continue;
            if (T* found = child->GetComponentInChildren<T>(include)) return found;
        }
        return nullptr;
    }

    /// All of them in hierarchy order. The pointers hold until the end of the frame.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<T*> found;
        Collect(found, include);
        return found;
    }

    /// The recipe that made this object, if one did.
    const Recipe& GetRecipe() const { return recipe; }

private:
    friend class Reaper;
    friend class Scene;
    friend class SceneList;

    explicit Object(std::string name);

    template <typename T>
    void Collect(std::vector<T*>& found, Include include) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) {
            if (child->activeSelf || include == Include::Inactive) child->Collect(found, include);
        }
    }

    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (!moved) MarkMoved();
    }

    const Object& Settled() const {
        if (moved) Settle();
        return *this;
    }

    void MarkMoved();
    void Settle() const;
    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void Build(Recipe with);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    // What a moving object touches every frame comes first, to share cache lines.
    mutable bool moved = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dormant = false;  ///< Held inactive while it is built or destroyed.
    mutable std::uint32_t transformVersion = 0;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    mutable Quat worldRotation = NoRotation;
    mutable Mat4 worldMatrix{1};

    Layer layer;
    int id;
    int siblingOrder = 0;    ///< Grows along the siblings, with gaps.
    Scene* scene = nullptr;  ///< Set on a scene's root only.
    std::string name;
    std::vector<std::unique_ptr<Component>> components;
    Recipe recipe;
};

/// A new empty object at the top of the active scene.
Object& CreateObject(std::string name, Recipe recipe = {});

/// Builds a template under `parent`, or at the top of the active scene, and wakes it.
Object& Instantiate(const Template& source, Object* parent = nullptr);
/// The same, standing at a world pose by the time it wakes.
Object& Instantiate(const Template& source, const Pose& pose, Object* parent = nullptr);
/// Copies an object by running its recipe again; the copy takes its name and on/off state.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// Copies the object of `original` and gives the copy's component of that type.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return *Ref<T>(Instantiate(original.GetObject(), parent).template GetComponent<T>());
}

/// Switches the object on or off, if it has not gone; for references that editor content may
/// leave empty.
void SetActiveIfAny(const Ref<Object>& object, bool active);

/// Takes effect at the end of the frame: `OnDisable`, then `OnDestroy`.
void Destroy(Object& object);
void Destroy(Component& component);

/// Moves an object, with its children, out of its scene, so that it outlives every scene load.
void KeepAcrossScenes(Object& object);

}  // namespace Engine
