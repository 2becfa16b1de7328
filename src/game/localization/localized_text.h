#pragma once

#include "engine/ui/label.h"
#include "game/core/app.h"

namespace Game {

/// Fills its object's label from the string table, once, when it wakes.
class LocalizedText final : public Engine::Component {
public:
    explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}

    std::string key;

private:
    void Awake() override {
        if (auto* label = GetObject().GetComponent<Engine::Label>()) label->SetText(Localized(key));
    }
};

}  // namespace Game
