#pragma once

#include <functional>
#include <string>

namespace Engine {

class Object;

/// Puts components and children on the given object. No hook runs until it has returned, so it can
/// fill fields and wire references in any order.
using Recipe = std::function<void(Object&)>;

/// A named recipe, for `Instantiate`.
struct Template {
    std::string name;
    Recipe recipe;

    explicit operator bool() const { return recipe != nullptr; }
};

}  // namespace Engine
