/*
 * Keeps the list of scenes, with the persistent one at the back and opened ones before it in load
 * order. Open fills a scene under a dormant root, closes the others if it replaces them, and only
 * then wakes it.
 */
#include "engine/scene/scene.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/runtime.h"

namespace Engine {

Scene::Scene(std::string name, int order) : root(new Object(std::move(name))) {
    root->scene = this;
    root->siblingOrder = order;
    root->dormant = true;
}

SceneList::SceneList() {
    // The largest order ranks persistent objects behind those of opened scenes in
    // Object::ComesBefore.
    scenes.emplace_back(new Scene("Persistent", std::numeric_limits<int>::max()));
    Object& root = Persistent().Root();
    root.dormant = false;
    root.activeInHierarchy = true;
}

Scene& SceneList::Open(std::string name, const Recipe& recipe, SceneMode mode) {
    Scene& scene = **scenes.emplace(scenes.end() - 1, new Scene(std::move(name), opened++));
    try {
        // Filled before other scenes are closed, so a recipe that throws costs only the new one.
        if (recipe) scene.Fill(recipe);
    } catch (...) {
        Close(scene);
        throw;
    }
    while (mode == SceneMode::Replace && &Active() != &scene) Close(Active());
    scene.Wake();
    return scene;
}

void SceneList::Close(Scene& scene) {
    if (&scene == &Persistent()) throw std::logic_error("the persistent objects are not closed");
    Runtime::Current().reaper.Empty(scene.Root());
    std::erase_if(scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void SceneList::CloseAll() {
    while (scenes.size() > 1) Close(Active());
    Runtime::Current().reaper.Empty(Persistent().Root());
}

SceneList& LoadedScenes() { return Runtime::Current().scenes; }

}  // namespace Engine
