#pragma once

#include "engine/xr/script_device.h"
#include "engine/xr/xr_input.h"
#include "game/core/app.h"
#include "game/player/player.h"
#include "game/player/player_hand.h"
#include "game/robot/robot_test.h"
#include "game/robot/robot_xr_interaction.h"
#include "game/tutorial/robot_gallery_room_tutorial.h"
#include "game/tutorial/robot_scene_tutorial.h"
#include "game/tutorial/robot_video_player.h"

namespace Testing {

/// The application, a robot on a floor that answers the laser, its picture panel, a player with a
/// head, and a user on controllers unless `user.mode` says otherwise.
class TutorialTest : public RobotTest {
protected:
    TutorialTest() {
        WriteAnimations("Speaking|40,41|50\n");
        MakeFloor();
        robot = MakeRobot();
        interaction =
            robot->GetObject().AddChild("Interaction").AddComponent<Robot::RobotXRInteraction>();
        Spawn<Game::App>();
        panel = MakePanel();
        player = MakeHeadedPlayer({0, 0, 6});
        Step();
    }

    ~TutorialTest() override {
        Robot::RobotGalleryRoomTutorial::TutorialPlayed = false;
        Robot::RobotSceneTutorial::TutorialEnabled = false;
    }

    static Robot::RobotVideoPlayer& MakePanel() {
        Engine::Object& object = Engine::CreateObject("Panel");
        Engine::Object& content = object.AddChild("Content");
        Engine::Object& picture = content.AddChild("Picture");
        object.SetActive(false);
        auto& made = object.AddComponent<Robot::RobotVideoPlayer>();
        made.content = content;
        made.videoImage = picture.AddComponent<Engine::Image>();
        object.SetActive(true);
        return made;
    }

    /// A rig whose feet the robot follows, with its head 1.6 m above them.
    static Game::Player& MakeHeadedPlayer(Engine::Vec3 at) {
        Engine::Object& rig = Engine::CreateObject("Player", [](Engine::Object& root) {
            auto& made = root.AddComponent<Game::Player>();
            made.rigReference = root;
            made.headReference = root.AddChild("Head");
            made.headReference->SetLocalPosition({0, 1.6f, 0});
            made.leftHand = root.AddChild("Left").AddComponent<Game::PlayerHand>();
            made.rightHand = root.AddChild("Right").AddComponent<Game::PlayerHand>();
            root.AddChild("Feet").AddComponent<Robot::RobotFollowPlayer>();
        });
        rig.SetPosition(at);
        return *rig.GetComponent<Game::Player>();
    }

    /// `count` pictures, each of its own.
    static Robot::RobotVideoPtr Video(const std::string& name, int count, float frameTime = 1) {
        auto video = std::make_shared<Robot::RobotVideo>();
        video->frameTime = frameTime;
        for (int i = 0; i < count; ++i) {
            video->frameSprites.push_back(Engine::Sprite::FromShape(
                name + std::to_string(i), [](Engine::Vec2 point) { return point.x - 0.5f; }));
        }
        return video;
    }

    /// The clip that the robot says now, or null.
    std::shared_ptr<Engine::AudioClip> Saying() const {
        const auto* source = robot->RobotAudio()->GetObject().GetComponent<Engine::AudioSource>();
        return source->IsPlaying() ? source->clip : nullptr;
    }
    /// The sequence that the panel shows, or null while it is shut or closing.
    const Robot::RobotVideo* Showing() const {
        return panel->Opened() ? panel->CurrentVideo() : nullptr;
    }

    Engine::ScriptDevice& user = Engine::Use<Engine::XrInput>().Attach<Engine::ScriptDevice>();
    Engine::Ref<Robot::RobotCharacter> robot;
    Engine::Ref<Robot::RobotXRInteraction> interaction;
    Engine::Ref<Robot::RobotVideoPlayer> panel;
    Engine::Ref<Game::Player> player;
};

}  // namespace Testing
