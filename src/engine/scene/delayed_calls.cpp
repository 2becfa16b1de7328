/*
 * Holds delayed calls in a plain list where a null owner marks an entry as finished. Entries are
 * erased only at the end of RunDue, so cancelling during a call shifts nothing.
 */
#include "engine/scene/delayed_calls.h"

#include <algorithm>
#include <span>

#include "engine/system/time.h"

namespace Engine {

void DelayedCalls::Add(Component& owner, Component::Method method, float delay) {
    calls.push_back({&owner, method, Time::Now() + delay});
}

void DelayedCalls::Cancel(const Component& owner, Component::Method method) {
    for (Call& call : calls) {
        if (call.owner == &owner && (!method || call.method == method)) call.owner = nullptr;
    }
}

bool DelayedCalls::Pending(const Component& owner, Component::Method method) const {
    return std::ranges::any_of(
        calls, [&](const Call& call) { return call.owner == &owner && call.method == method; });
}

void DelayedCalls::RunDue() {
    for (const std::size_t count = calls.size();;) {
        Call* next = nullptr;
        // The span is made anew on each pass because a call may add others and reallocate the
        // list.
        for (Call& call : std::span(calls).first(count)) {
            if (!call.owner || !Time::Reached(call.due)) continue;
            // Strictly less, so calls due at the same time run in the order they were added.
            if (!next || call.due < next->due) next = &call;
        }
        if (!next) break;
        std::exchange(next->owner, nullptr)->Run(next->method, "A delayed call");
    }
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace Engine
