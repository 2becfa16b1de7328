#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "cooker/core/mistake.h"
#include "engine/math/vector.h"

namespace Cooker {

/// A value of an author's file that knows where it stands. Asking it for what it does not hold
/// throws a Mistake with that place.
struct Yaml {
    enum class Kind { Nothing, Scalar, List, Map };

    static Yaml Load(const std::filesystem::path& file);

    Kind kind = Kind::Nothing;
    Place place;
    std::string key;  ///< Its name in the map that holds it.
    std::string scalar;
    bool quoted = false;
    std::vector<Yaml> children;  ///< In the order written.

    /// A value left blank counts as an empty map or list.
    const std::vector<Yaml>& Members() const;
    const std::vector<Yaml>& Items() const;

    const Yaml* Find(std::string_view name) const;
    const Yaml& operator[](std::string_view name) const;

    /// Rejects any other member, so that a misspelt key is not silently ignored.
    void Allow(std::initializer_list<std::string_view> names) const;

    /// Not empty, and on one line.
    std::string Text() const;
    /// Letters, digits, "_" and "-": safe in an address.
    std::string Name() const;
    std::string KeyAsName() const;
    float Number() const;
    float Positive() const;
    float NumberOr(std::string_view name, float fallback) const;
    Engine::Vec3 Vector() const;
    /// The index of this word among `words`.
    int Choice(std::initializer_list<std::string_view> words) const;

    [[noreturn]] void Fail(const std::string& message) const { throw Mistake{place, message}; }
};

/// Throws unless `name` is only letters, digits, "_" and "-".
void CheckName(const std::string& name, const Place& place);

}  // namespace Cooker
