#pragma once

#include <memory>

#include "engine/scene/ref.h"

namespace Engine {

/// The moments of a frame at which services run, in order. The components' own hooks fall between
/// them, where the comments say.
enum class Phase {
    Input,     ///< Devices are sampled, and then held constant.
    Tracking,  ///< Tracked objects take their poses.
    Loads,     ///< Finished loads and socket continuations. Then `Start`.
    Interaction,
    PointerEvents,  ///< Then `Update`, due delayed calls and routines.
    Agents,
    Triggers,  ///< Then `LateUpdate`.
    Timelines,
    Media,
    Layout,
    Drawing,  ///< Then end-of-frame routines and destruction.
};

/// A platform facility with one instance a world, made by the first `Use<T>()`. Services outlive
/// every object, and end in the reverse order of their making.
class Service : public Referent {
public:
    virtual ~Service() = default;
    virtual void Run(Phase /*phase*/) {}
};

namespace Detail {

std::size_t NextServiceId();
Service* FindService(std::size_t id);
Service& AddService(std::size_t id, std::unique_ptr<Service> service);

template <typename T>
std::size_t ServiceId() {
    static const std::size_t id = NextServiceId();
    return id;
}

}  // namespace Detail

/// The current world's T, or null if nothing has used it or there is no world.
template <typename T>
T* Existing() {
    return static_cast<T*>(Detail::FindService(Detail::ServiceId<T>()));
}

/// The current world's T, made now if need be. Main thread only.
template <typename T>
T& Use() {
    if (T* existing = Existing<T>()) return *existing;
    return static_cast<T&>(Detail::AddService(Detail::ServiceId<T>(), std::make_unique<T>()));
}

}  // namespace Engine
