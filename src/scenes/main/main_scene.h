#pragma once

#include "engine/scene/object.h"
#include "scenes/main/settings.h"

namespace Scenes {

/// What this build and this run bring to the scenes.
struct Edition {
    std::string locale;
    std::string version;
    Settings settings;
};

/// The scene "Main": the objects that last the run.
void BuildMain(Engine::Object& root, const Edition& edition);

}  // namespace Scenes
