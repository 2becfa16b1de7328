#pragma once

#include "engine/scene/object.h"

namespace Orvanta {

/// Every active object, in the order of finding.
std::vector<Engine::Object*> ActiveObjects();

/// The text of the label on this object; empty if it has none.
std::string LabelTextOf(const Engine::Object& object);

/// The first active object with that name, path or label text. Throws if there is none.
Engine::Object& NamedObject(const std::string& name);

/// The centre of the first collider or UI graphic at or below the object, or else its position.
Engine::Vec3 PointOf(const Engine::Object& object);

}  // namespace Orvanta
