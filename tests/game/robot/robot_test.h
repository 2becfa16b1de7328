/*
 * Builds the small world that robot tests run in and records what the robot reports. The fixture
 * listens to the robot's signal before any robot exists, and its helpers then add a floor, a
 * robot, a player's marker and audio clips as each test needs them. The face is read back from the
 * material on its screen, so tests check what is shown and not what was asked for.
 */
#pragma once

#include <fstream>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/test_level.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_follow_player.h"
#include "game/robot/robot_signals.h"
#include "support/media_files.h"
#include "support/world_test.h"

namespace Testing {

/// A robot with a face and a voice on a square floor, and a player's marker to follow.
class RobotTest : public WorldTest {
protected:
    // In the numbering of Cell() this is column 0 at offset row 2: (7 - 2) * 8 + 0.
    static constexpr int SpeakingCell = 40;

    RobotTest() {
        Robot::RobotSignals::Signal().Subscribe(
            &log, [this](std::string_view id, const std::any& data) {
                signals.emplace_back(id);
                // The pointer form of any_cast gives null for another payload instead of throwing.
                // Every signal therefore adds one entry to both lists, and equal indices belong
                // together.
                const auto* clip = std::any_cast<std::shared_ptr<Engine::AudioClip>>(&data);
                signalClips.push_back(clip ? *clip : nullptr);
            });
    }

    /// Lines of the face-animation resource, before the first face starts.
    void WriteAnimations(const std::string& text) const {
        // A folder that already exists is no error here. The temporary stream closes at the end of
        // its statement, so the text is on disk when the call returns.
        create_directories(content.Path() / "resources");
        std::ofstream(content.Path() / "resources/robot_face_animations.txt") << text;
    }

    void MakeFloor(Engine::TestLevel level = Engine::TestLevel{}.Floor({}, 40)) {
        Engine::CreateObject("Level").AddComponent<Engine::NavMeshSurface>().mesh = level.Bake();
    }

    Robot::RobotCharacter& MakeRobot(Engine::Vec3 at = {}) {
        Engine::Object& root = Engine::CreateObject("Robot", [&](Engine::Object& robot) {
            robot.SetPosition(at);
            robot.AddComponent<Engine::NavMeshAgent>();
            robot.AddComponent<Robot::RobotAIMovement>();
            robot.AddComponent<Robot::RobotCharacter>();
            Engine::Object& head = robot.AddChild("Head");
            auto& screen = head.AddComponent<Engine::MeshRenderer>();
            screen.materials = {Engine::Material::Unlit(Engine::Colors::White)};
            auto& face = head.AddComponent<Robot::RobotFace>();
            face.displayRenderer = screen;
            face.exteriorStaticMaterial = atlas;
            // Cell() tells these two materials apart by name, so the names given below must stay
            // as they are.
            face.exteriorRenderTexureMaterial = video;
            Engine::Object& voice = robot.AddChild("Voice");
            voice.AddComponent<Engine::AudioSource>();
            voice.AddComponent<Robot::RobotAudio>();
        });
        return *root.GetComponent<Robot::RobotCharacter>();
    }

    Engine::Object& MakePlayer(Engine::Vec3 at) {
        Engine::Object& feet = Engine::CreateObject("Feet");
        feet.SetPosition(at);
        feet.AddComponent<Robot::RobotFollowPlayer>();
        return feet;
    }

    /// A 440 Hz tone in the content folder.
    std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds,
                                            const std::string& amplitude = "0.5") const {
        // Clips in one test need different names, or the later one writes over the earlier file.
        Encode(Tone(amplitude, seconds), content.Path() / (name + ".mp3"));
        return Engine::LoadAsset<Engine::AudioClip>(name + ".mp3");
    }

    /// The atlas cell that the face shows, or -1 while it shows the video.
    static int Cell(const Robot::RobotCharacter& robot) {
        const auto shown = robot.RobotFace()->displayRenderer->FirstMaterial();
        if (shown->name == "video") return -1;
        const Engine::Vec2 offset = shown->baseMapOffset / Robot::RobotFace::Tiling;
        // Cell 0 lies at offset row 7 and numbers grow as the row falls: column 2 at row 5 gives
        // (7 - 5) * 8 + 2 = 18. Rounding removes the float error of the division before the cast.
        return static_cast<int>(std::lround((7 - offset.y) * 8 + offset.x));
    }

    std::shared_ptr<Engine::Material> atlas = Named("atlas");
    std::shared_ptr<Engine::Material> video = Named("video");
    std::vector<std::string> signals;
    std::vector<std::shared_ptr<Engine::AudioClip>> signalClips;

private:
    static std::shared_ptr<Engine::Material> Named(std::string name) {
        auto material = Engine::Material::Unlit(Engine::Colors::White);
        material->name = std::move(name);
        return material;
    }
};

}  // namespace Testing
