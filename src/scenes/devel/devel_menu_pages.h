#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Scenes {

// The developer menu's pages, each filling `page` with rows of captions, values and buttons and
// carrying the id of the tab that shows it.
void BuildGeneralPage(Engine::Object& page, const std::string& id);
void BuildLevelsPage(Engine::Object& page, const std::string& id);
void BuildRenderingPage(Engine::Object& page, const std::string& id);
void BuildNetworkingPage(Engine::Object& page, const std::string& id);

}  // namespace Scenes
