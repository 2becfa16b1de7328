/*
 * Maps event types to names; the array must follow the order of the enumerators.
 */
#include "engine/interaction/pointable_element.h"

namespace Engine {

const char* NameOf(PointableEventType type) {
    constexpr std::array Names{"Hover", "Unhover", "Select", "Unselect", "Move", "Cancel"};
    return Names.at(static_cast<std::size_t>(type));
}

}  // namespace Engine
