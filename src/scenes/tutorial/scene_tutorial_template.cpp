#include "scenes/tutorial/scene_tutorial_template.h"

#include "engine/scene/object.h"
#include "game/tutorial/robot_scene_tutorial.h"
#include "scenes/tutorial/robot_video_panel.h"
#include "scenes/tutorial/tutorial_files.h"

namespace Scenes {

Engine::Template RobotSceneTutorialTemplate(const std::string& locale) {
    // Read on the workers from the start and kept for the run, so that the level that makes the
    // lesson, once, does not wait in its first frame for the decoding, nor every level for the
    // reading.
    auto reading = std::make_shared<const std::vector<Engine::LoadHandle>>(
        StartReadingSceneTutorialFiles(locale));
    return {"RobotSceneTutorial", [locale, reading](Engine::Object& root) {
                const TutorialFiles files = LoadSceneTutorialFiles(locale);
                auto& lesson = root.AddComponent<Robot::RobotSceneTutorial>();
                lesson.tutScenaMenuRuce = files.Clip("scene_menu_hands");
                lesson.tutScenaMenuOvladace = files.Clip("scene_menu_controllers");
                lesson.videoMenuRuce = files.Video("scene_menu_hands");
                lesson.videoMenuOvladace = files.Video("scene_menu_controllers");
                lesson.tutScenaVlajkyRuce = files.Clip("scene_flags_hands");
                lesson.tutScenaVlajkyOvladace = files.Clip("scene_flags_controllers");
                lesson.videoVlajkyRuce = files.Video("scene_flags_hands");
                lesson.videoVlajkyOvladace = files.Video("scene_flags_controllers");
                BuildRobotVideoPanel(root.AddChild("Robot Video Panel"));
            }};
}

}  // namespace Scenes
