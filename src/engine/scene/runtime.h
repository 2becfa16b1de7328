#pragma once

#include "engine/scene/component_index.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/reaper.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/service.h"

namespace Engine {

/// The inner state of a world, shared by the files of this folder and by nothing else.
struct Runtime {
    /// Throws if there is no world.
    static Runtime& Current();

    HookList starting{&Component::startSlot};
    HookList updating{&Component::updateSlot};
    HookList lateUpdating{&Component::lateUpdateSlot};
    std::vector<Component*> switching;  ///< Scratch space of `Object::RefreshActive`.
    DelayedCalls calls;
    RoutineScheduler routines;
    ComponentIndex index;
    Reaper reaper;
    SceneList scenes;

    std::vector<std::unique_ptr<Service>> services;  ///< In the order of their making.
    std::vector<Ref<Service>> servicesById;
};

}  // namespace Engine
