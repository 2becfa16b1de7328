/*
 * Registers a small reactor scene and lets tests open it inside the gallery application with label
 * data of their own choice. WriteData puts the text where the Czech scene data lives, OpenReactor
 * starts the gallery and then switches to the scene, and Manager and FlagOf reach the flags that
 * came of it. Both lookups need OpenReactor first, as they dereference what they find.
 */
#pragma once

#include <fstream>

#include "game/flags/flag3d_config.h"
#include "game/flags/flags3d_manager.h"
#include "game/flags/flags3d_managers_distance_switcher.h"
#include "game/gallery/gallery_test.h"

namespace Testing {

/// The application in Czech and the scene "pwr_reactor", whose manager holds the flags "core" (an
/// information flag with a clip id, seen only within 90°), "exit" (a scene flag to "plant"),
/// "pump" (which the data lacks) and a switched-off one.
class FlagsTest : public GalleryTest {
protected:
    // Empty defaults keep the three tables from opening models of their own beside the reactor.
    FlagsTest() {
        initialLocale = "cs";
        defaults = {"", "", ""};
        Engine::Use<Engine::Catalogue>().AddLightScene("pwr_reactor", BuildReactor);
    }

    // The stream is a temporary, so the file is closed and complete on return, and a second call
    // replaces the earlier text.
    void WriteData(const std::string& text) const {
        const auto folder = content.Path() / "resources/scenes/cs";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "pwr_reactor.json") << text;
    }

    void OpenReactor() {
        StartGallery();
        Loader().LoadScene("pwr_reactor");
        FinishLoad();
    }

    static Flags3DManager& Manager() { return *Engine::Find<Flags3DManager>(); }
    static Flag3D& FlagOf(std::string_view labelId) {
        for (const auto& flag : *Manager().Flags()) {
            if (flag->Config()->LabelId() == labelId) return *flag;
        }
        throw std::runtime_error("no such flag");
    }

    static constexpr const char* Data =
        R"({"flags": [{"id": "core", "label": "Aktivní zóna"}, {"id": "exit", "label": "Ven"}]})";

private:
    static void BuildReactor(Object& root) {
        root.AddChild("AppScene").AddComponent<AppScene>();
        Object& flags = root.AddChild("Flags");
        flags.AddComponent<Flags3DManager>().showFlagsOnStart = true;
        // The id names both the object and the label, so FlagOf finds a flag by the same text.
        const auto add = [&flags](const char* id) -> Flag3DConfig& {
            auto& config = flags.AddChild(id).AddComponent<Flag3DConfig>();
            config.labelId = id;
            config.labelPivot = config.GetObject().AddChild("Pivot");
            config.labelPivot->SetLocalPosition({0, 0.3f, 0});
            return config;
        };
        Flag3DConfig& core = add("core");
        core.robotAudioId = "reactor.core";
        core.angleVisibilityLimit = 90;
        core.GetObject().SetPosition({0, 1, 3});
        add("exit").sceneName = "plant";
        add("pump");
        add("off").GetObject().SetActive(false);
    }
};

}  // namespace Testing
