#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Scenes {

/// The gallery's poster about the museum, with a button to each of the two web sites. Standing
/// in front of it switches the controller rays on, so that its buttons can be clicked as well as
/// poked.
void BuildAboutPoster(Engine::Object& poster, const std::string& productSite,
                      const std::string& makerSite);

}  // namespace Scenes
