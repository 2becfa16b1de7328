/*
 * Checks the order of a component's hooks while a test runs, and lets the test act from inside
 * one. Each hook override ends in `Handle`, which notes the hook in the shared ledger and then
 * runs the action stored for it, if any. `Note` judges a hook by what was gathered under that
 * name, so two recorders with one name would count as one life.
 */
#include "hook_recorder.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"

namespace Testing {

const char* NameOf(Hook hook) {
    constexpr std::array<const char*, HookCount> Names{
        "Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"};
    return Names[static_cast<std::size_t>(hook)];
}

// The hook is judged before it is counted, so `life[hook]` holds the earlier calls: 0 at the first
// `Awake`, 1 at a forbidden second.
void Ledger::Note(const std::string& who, Hook hook, bool activeAndEnabled) {
    journal.push_back(who + "." + NameOf(hook));
    Life& life = lives[who];
    const auto fail = [&](const char* why) {
        ADD_FAILURE() << who << "." << NameOf(hook) << ": " << why;
    };

    if (life[Hook::OnDestroy] > 0) fail("after OnDestroy");
    if (hook != Hook::Awake && life[Hook::Awake] == 0) fail("before Awake");
    switch (hook) {
    case Hook::Awake:
        if (life[Hook::Awake] > 0) fail("a second time");
        break;
    case Hook::OnEnable:
        if (life.live) fail("while enabled");
        life.live = true;
        break;
    case Hook::Start:
        if (life[Hook::Start] > 0) fail("a second time");
        if (!life.live) fail("while disabled");
        break;
    case Hook::Update:
    case Hook::LateUpdate:
        if (!life.live) fail("while disabled");
        if (life[Hook::Start] == 0) fail("before Start");
        break;
    case Hook::OnDisable:
        if (!life.live) fail("while disabled");
        life.live = false;
        break;
    case Hook::OnDestroy:
        if (life.live) fail("without OnDisable first");
        break;
    }
    // `live` is already updated here, so a component must read as active within `OnEnable` and as
    // inactive within `OnDisable`. `Awake` is exempt: `live` is still false then, though the
    // component may be enabled.
    if (hook != Hook::Awake && activeAndEnabled != life.live) fail("ActiveAndEnabled disagrees");
    ++life.calls[static_cast<std::size_t>(hook)];
}

Ledger::Life Ledger::Of(const std::string& who) const {
    const auto found = lives.find(who);
    return found == lives.end() ? Life{} : found->second;
}

void Recorder::Later(float delay, Action action) {
    later = std::move(action);
    CallLater(&Recorder::RunLater, delay);
}

Engine::RoutineHandle Recorder::InRoutine(int frames, Action action) {
    return StartRoutine(Waiting(frames, std::move(action)));
}

void Recorder::Awake() {
    peerSetAtAwake = peer != nullptr;
    Handle(Hook::Awake);
}

void Recorder::Handle(Hook hook) {
    // Noted first, so that what the action sets off comes after it in the journal.
    ledger->Note(name, hook, ActiveAndEnabled());
    // The slot is emptied before the call, so the action can store a new one for the same hook
    // without replacing the function that is running.
    if (Action action = std::exchange(actions[static_cast<std::size_t>(hook)], nullptr)) {
        action(*this);
    }
}

void Recorder::RunLater() {
    if (Action action = std::exchange(later, nullptr)) action(*this);
}

// `action` comes by value, since the coroutine goes on after its caller has returned and a
// reference would dangle.
Engine::Routine Recorder::Waiting(int frames, Action action) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    action(*this);
    // Still running after the action, so that what it does to this routine shows.
    for (int i = 0; i < 3; ++i) co_await Engine::NextFrame();
}

}  // namespace Testing
