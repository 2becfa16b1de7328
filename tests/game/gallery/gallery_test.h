#pragma once

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/xr/xr_input.h"
#include "game/core/core_test.h"
#include "game/events/app_events.h"
#include "game/flags/flag_template.h"
#include "game/flags/flags3d_manager.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_room.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/scene_model_bulk_loader.h"
#include "game/gallery/table_menu.h"
#include "game/gallery/table_menu_button.h"
#include "game/gallery/table_menu_button_timer.h"
#include "game/interaction/laser_pointer.h"
#include "game/robot/robot_audio.h"
#include "game/robot/robot_character.h"
#include "support/media_files.h"

namespace Testing {

/// The application with a gallery room of three tables, "A" to "C" along x, each with a menu of
/// the models "turbine", "reactor" and "dam", whose defaults are "turbine", "reactor" and "".
/// The room remembers the spots "Near A" and "Near C". The rig has feet.
class GalleryTest : public CoreTest {
protected:
    static constexpr std::array Models{"turbine", "reactor", "dam"};
    static constexpr std::array Tables{"A", "B", "C"};

    GalleryTest() {
        GalleryRoom::ForgetVisits();
        Flags3DManager::Instances().clear();
        auto& catalogue = Engine::Use<Engine::Catalogue>();
        for (const char* model : Models) {
            catalogue.AddLightScene(model, [model](Object& root) {
                root.AddChild(std::string(model) + " model").AddComponent<GalleryModel>();
            });
        }
        catalogue.AddLightScene("gallery_room", [this](Object& root) { BuildRoom(root); });
    }

    /// Opens the application, which opens the room, and lets the room's first models load.
    void StartGallery() {
        OpenMain();
        TheApp().playerPrefab = {"Player", BuildRigWithFeet};
        TheApp().flag3DPrefab = {"Flag3D", BuildFlag};
        FinishLoad();
    }

    static GalleryRoom& Room() { return *Engine::Find<GalleryRoom>(); }
    static TableMenu& Menu(int table) { return *Engine::FindAll<TableMenu>().at(table); }
    static GalleryTable& Table(int table) { return *Menu(table).GalleryTable(); }
    static TableMenuButton& Button(int table, int model) {
        return *Menu(table).Buttons().at(model);
    }
    /// The model's scene on that table, or "" for none.
    static std::string Shown(int table) {
        const GalleryModel* model = Table(table).LoadedGalleryModel();
        return model ? model->GetObject().GetScene().Name() : "";
    }
    static std::string Mapped(int table) {
        const auto& mapping = GalleryRoom::TableMenusActiveModelMapping;
        const auto entry = mapping.find(Tables.at(table));
        return entry == mapping.end() ? "none" : entry->second;
    }
    /// "+" for each active button of the table's menu, "-" for each inactive one.
    static std::string Buttons(int table) {
        std::string states;
        for (const auto& button : Menu(table).Buttons()) states += button->Active() ? '+' : '-';
        return states;
    }
    void Dwell(TableMenuButton& button, float seconds) {
        button.OnLaserPointerEnter(Laser());
        Wait(seconds);
    }
    LaserPointer& Laser() {
        if (!laser) laser = Spawn<LaserPointer>();
        return *laser;
    }
    /// Counts the events heard so far with this id.
    int HeardCount(std::string_view id) {
        for (std::string& event : TakeEvents()) heardIds.push_back(std::move(event));
        return static_cast<int>(std::ranges::count(heardIds, std::string(id)));
    }

    /// Seconds from now until that table shows a model, a few at most.
    float UntilShown(int table) {
        float waited = 0;
        for (; waited < 3 && !Table(table).LoadedGalleryModel();
             waited += Engine::World::FixedFrameTime) {
            Step();
        }
        return waited;
    }
    /// A robot that can speak, but does not walk.
    static Robot::RobotAudio& SpawnRobot() {
        Object& robot = Engine::CreateObject("Robot", [](Object& root) {
            root.AddComponent<Engine::NavMeshAgent>();
            root.AddComponent<Robot::RobotCharacter>();
            Object& voice = root.AddChild("Voice");
            voice.AddComponent<Engine::AudioSource>();
            voice.AddComponent<Robot::RobotAudio>();
        });
        return *robot.GetComponent<Robot::RobotCharacter>()->RobotAudio();
    }
    /// Two seconds of tone at that address of the content.
    void MakeClip(const std::string& address) const {
        Encode(Tone("0.5", 2), content.Path() / address);
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(
            log.lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    static void BuildRigWithFeet(Object& root) {
        BuildRig(root);
        Player& player = *root.GetComponent<Player>();
        auto& tranforms = root.AddComponent<PlayerTranforms>();
        player.playerTranforms = tranforms;
        tranforms.feet = root.AddChild("Feet");
        tranforms.bodyCenter = root.AddChild("Body");
    }

    /// Each menu's default, by table.
    std::array<std::string, 3> defaults{"turbine", "reactor", ""};

private:
    void BuildRoom(Object& root) const {
        root.AddChild("AppScene").AddComponent<AppScene>();
        Object& start = root.AddChild("Start");
        start.AddComponent<LocationTarget>().levelStartLocation = true;
        start.SetPosition(GalleryStart);
        auto& room = root.AddChild("Room").AddComponent<GalleryRoom>();
        for (int i = 0; i < 3; ++i) {
            Object& table = root.AddChild(std::string("Table ") + Tables[i]);
            table.SetPosition({static_cast<float>(4 * i), 1, 0});
            auto& menu = table.AddChild("Menu").AddComponent<TableMenu>();
            menu.galleryTable = table.AddChild("Top").AddComponent<GalleryTable>();
            menu.tableMenuId = Tables[i];
            menu.defaultModelName = defaults[i];
            for (const char* model : Models) menu.configs.push_back({model, nullptr});
            menu.tableMenuButtonPrefab =
                menu.GetObject().AddChild("Button", BuildButton).GetComponent<TableMenuButton>();
            room.tableMenus.emplace_back(menu);
        }
        for (auto [name, x] : {std::pair{"Near A", 0.5f}, {"Near C", 8.5f}}) {
            Object& spot = root.AddChild(name);
            spot.SetPosition({x, 0, -1});
            room.locationTargets.emplace_back(spot.AddComponent<LocationTarget>());
        }
    }

    static void BuildButton(Object& root) {
        auto& button = root.AddComponent<TableMenuButton>();
        button.iconImage = root.AddChild("Icon").AddComponent<Engine::Image>();
        Object& timer = root.AddChild("Timer");
        button.tableMenuButtonTimer = timer.AddComponent<TableMenuButtonTimer>();
        button.tableMenuButtonTimer->progressBar =
            timer.AddChild("Bar").AddComponent<Engine::Image>();
    }

    Engine::Ref<LaserPointer> laser;
    std::vector<std::string> heardIds;
};

}  // namespace Testing
