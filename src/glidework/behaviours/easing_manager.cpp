/*
 * Holds a shared list of easings and advances them from its own frame update.
 */
#include "glidework/behaviours/easing_manager.h"

#include "engine/scene/object.h"

namespace Glidework {

EasingManager& EasingManager::Instacnce() {
    static Engine::Ref<EasingManager> instance;
    // The reference empties if the component is destroyed, and the next call then makes a new one.
    if (!instance) {
        Engine::Object& object = Engine::CreateObject("Easing Manager");
        Engine::KeepAcrossScenes(object);
        instance = object.AddComponent<EasingManager>();
    }
    return *instance;
}

bool EasingManager::AddEasing(AnyEasing& easing) {
    if (std::find(easings.begin(), easings.end(), &easing) != easings.end()) return false;
    easings.emplace_back(easing);
    return true;
}

bool EasingManager::RemoveEasing(AnyEasing& easing) { return std::erase(easings, &easing) > 0; }

void EasingManager::Update() {
    std::erase(easings, nullptr);
    // Handlers may add or remove easings while this runs, so the loop walks a copy.
    advancing = easings;
    for (const auto& easing : advancing) {
        // An earlier handler in this loop may have destroyed this easing.
        if (easing) easing->Advance();
    }
}

}  // namespace Glidework
