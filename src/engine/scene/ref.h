#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Base of everything that a `Ref` can point at. Main thread only.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent() = default;
    ~Referent();

private:
    template <typename T>
    friend class Ref;

    /// A counter that outlives this referent and moves on when it ends.
    const std::uint32_t* Generation() const;

    mutable std::uint32_t* generation = nullptr;
};

[[noreturn]] void ThrowNullRef();

/// A weak handle that reads as null once its target is gone. It can be declared, copied and tested
/// where T is only forward-declared. Following a null one throws, which the frame logs.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& referent) : Ref(&referent) {}
    Ref(T* referent) : target(referent) {
        if (!referent) return;
        generation = static_cast<const Referent*>(referent)->Generation();
        expected = *generation;
    }
    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return target && *generation == expected ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* live = Get();
        if (!live) ThrowNullRef();
        return live;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* target = nullptr;
    const std::uint32_t* generation = nullptr;
    std::uint32_t expected = 0;
};

/// A callback to a member function that does nothing once its target is gone.
template <typename T, typename Base, typename Result, typename... Args>
auto Bind(T& target, Result (Base::*method)(Args...)) {
    return [weak = Ref<T>(target), method](Args... args) {
        if (T* live = weak.Get()) (live->*method)(static_cast<Args&&>(args)...);
    };
}

}  // namespace Engine
