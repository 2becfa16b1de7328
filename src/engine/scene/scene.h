#pragma once

#include <span>

#include "engine/scene/object.h"

namespace Engine {

/// A named set of objects that is loaded and unloaded as one.
class Scene final : public Referent {
public:
    const std::string& Name() const { return root->Name(); }

    /// Holds the scene's top objects as its children. It has no place of its own, and is no one's
    /// `Parent()`.
    Object& Root() const { return *root; }

private:
    friend class SceneList;

    Scene(std::string name, int order);
    void Fill(const Recipe& recipe) { recipe(*root); }
    void Wake() { root->Build({}); }

    std::unique_ptr<Object> root;
};

enum class SceneMode {
    Replace,   ///< Every loaded scene ends; persistent objects stay.
    Additive,  ///< It joins the loaded scenes.
};

/// The loaded scenes of a world. Opening and closing destroy objects at once, so they are for the
/// catalogue and for code outside the frame, never for hooks.
class SceneList {
public:
    SceneList();

    /// Builds a scene and wakes it. If the recipe throws, the loaded scenes stand as they were.
    Scene& Open(std::string name, const Recipe& recipe, SceneMode mode = SceneMode::Replace);
    void Close(Scene& scene);
    /// Ends everything, persistent objects too.
    void CloseAll();

    /// The earliest loaded scene, where new objects go.
    Scene& Active() const { return *scenes.front(); }
    Scene& Persistent() const { return *scenes.back(); }
    /// In load order, the persistent objects last.
    std::span<const std::unique_ptr<Scene>> All() const { return scenes; }

private:
    std::vector<std::unique_ptr<Scene>> scenes;
    int opened = 0;
};

/// The current world's scenes.
SceneList& LoadedScenes();

}  // namespace Engine
