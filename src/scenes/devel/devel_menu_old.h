#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Scenes {

/// The older developer panel on `panel`, hidden until both hands form the Scissors pose near it:
/// a button each for the frame-rate canvas, the flags' collider meshes, the first tutorial, the
/// product's site and the application log, with the version below them.
void BuildDevelMenuOld(Engine::Object& panel, const std::string& productSite);

}  // namespace Scenes
