#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Testing {

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
constexpr std::size_t HookCount = 7;

const char* NameOf(Hook hook);

/// What every recorder went through. It outlives the recorders, and it fails the test as soon as a
/// hook comes that a component's life does not allow: twice, out of order, or after its end.
class Ledger {
public:
    struct Life {
        std::array<int, HookCount> calls{};
        bool live = false;  ///< Between `OnEnable` and `OnDisable`.

        int operator[](Hook hook) const { return calls[static_cast<std::size_t>(hook)]; }
    };

    void Note(const std::string& who, Hook hook, bool activeAndEnabled);
    /// An empty life for a name that has had no hook.
    Life Of(const std::string& who) const;

    std::vector<std::string> journal;  ///< "who.Hook", in order.
    std::map<std::string, Life> lives;
};

/// A component that tells its ledger of every hook, and can be given something to do in any.
class Recorder final : public Engine::Component {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(std::shared_ptr<Ledger> ledger, std::string name)
        : ledger(std::move(ledger)), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// Runs `action` the next time `hook` comes, and not again.
    void Once(Hook hook, Action action) { actions[static_cast<std::size_t>(hook)] = action; }

    /// Runs `action` from a delayed call, after `delay` seconds.
    void Later(float delay, Action action);
    /// Runs `action` from a routine of this component, after `frames` frames of waiting.
    Engine::RoutineHandle InRoutine(int frames, Action action);

    Engine::Ref<Recorder> peer;  ///< Wired by a recipe, to show what is set before `Awake`.
    bool peerSetAtAwake = false;

private:
    void Awake() override;
    void OnEnable() override { Handle(Hook::OnEnable); }
    void Start() override { Handle(Hook::Start); }
    void Update() override { Handle(Hook::Update); }
    void LateUpdate() override { Handle(Hook::LateUpdate); }
    void OnDisable() override { Handle(Hook::OnDisable); }
    void OnDestroy() override { Handle(Hook::OnDestroy); }

    void Handle(Hook hook);
    void RunLater();
    Engine::Routine Waiting(int frames, Action action);

    std::shared_ptr<Ledger> ledger;
    std::string name;
    std::array<Action, HookCount> actions;
    Action later;
};

}  // namespace Testing
