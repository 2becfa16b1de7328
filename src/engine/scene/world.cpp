/*
 * Owns the one current world and drives its frame. Step advances the clock, then alternates ranges
 * of service phases with the component hooks, delayed calls and routines that fall between them.
 * Stopped routines are swept and condemned objects reaped last, when the frame's hooks have
 * returned. Services are found through a table indexed by a number given to each type.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/scene/runtime.h"
#include "engine/system/failure.h"
#include "engine/system/random.h"
#include "engine/system/stack_trace.h"
#include "engine/system/time.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(WorldSettings settings)
    : settings(std::move(settings)), runtime(std::make_unique<Runtime>()) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    Time::Reset();
    Random::Seed(this->settings.seed);
    // Without this unnamed scene, Active() would return the persistent one, the only entry in the
    // list.
    runtime->scenes.Open("", {});
}

World::~World() {
    runtime->scenes.CloseAll();
    while (!runtime->services.empty()) {
        const std::unique_ptr<Service> last = std::move(runtime->services.back());
        runtime->services.pop_back();
    }
    // Cleared last, because closing scenes reaches the runtime through Current(), and a service's
    // destructor may still look up others.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

Runtime& Runtime::Current() { return *World::Current().runtime; }

void World::Step(double seconds) {
    Time::Advance(seconds);
    RunServices(Phase::Input, Phase::Loads);
    while (!runtime->starting.Empty()) runtime->starting.Run<&Component::RunStart>("Start");
    RunServices(Phase::Interaction, Phase::PointerEvents);
    runtime->updating.Run<&Component::Update>("Update");
    runtime->calls.RunDue();
    runtime->routines.ResumeDue(false);
    RunServices(Phase::Agents, Phase::Triggers);
    runtime->lateUpdating.Run<&Component::LateUpdate>("LateUpdate");
    RunServices(Phase::Timelines, Phase::Drawing);
    runtime->routines.ResumeDue(true);
    runtime->routines.Sweep();
    runtime->reaper.Reap();
}

void World::RunServices(Phase first, Phase last) {
    for (auto phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        // By index, because a service may bring another into being.
        for (std::size_t i = 0; i < runtime->services.size(); ++i) {
            Service& service = *runtime->services[i];
            try {
                service.Run(static_cast<Phase>(phase));
            } catch (...) {
                // A service that throws is logged, and the rest still run in this phase.
                LogCurrentException(Demangle(typeid(service).name()));
            }
        }
    }
}

std::size_t Detail::NextServiceId() {
    static std::size_t count = 0;
    return count++;
}

Service* Detail::FindService(std::size_t id) {
    if (!current) return nullptr;
    const std::vector<Ref<Service>>& byId = Runtime::Current().servicesById;
    return id < byId.size() ? byId[id].Get() : nullptr;
}

Service& Detail::AddService(std::size_t id, std::unique_ptr<Service> service) {
    Runtime& runtime = Runtime::Current();
    // Ids follow the order in which types are first asked for, not made: id 3 may arrive at a
    // table of one, which grows to four with null entries between.
    if (id >= runtime.servicesById.size()) runtime.servicesById.resize(id + 1);
    runtime.servicesById[id] = *service;
    return *runtime.services.emplace_back(std::move(service));
}

}  // namespace Engine
