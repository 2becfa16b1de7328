#pragma once

#include <string>
#include <string_view>

#include "engine/interaction/surface_interactable.h"
#include "engine/ui/label.h"

namespace Game {

/// Shows on `label` what the poke interactable on its object or above it reports as a finger
/// presses it and lets go. Without such an interactable it says so and shows nothing.
class PointerTest final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> label;

private:
    /// The text for a press ("DOWN") or a release ("UP") of `interactable`.
    static std::string Describe(std::string_view phase, const Engine::Interactable& interactable);

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown();
    void OnPointerUp();
    void Show(std::string_view phase) const;

    Engine::Ref<Engine::PokeInteractable> interactable;
};

}  // namespace Game
