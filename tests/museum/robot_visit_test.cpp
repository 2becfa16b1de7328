#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/video/video_player.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "game/player/player.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_face_player.h"
#include "game/robot/robot_spawn_location.h"
#include "game/robot/robot_xr_interaction.h"
#include "support/first_video.h"
#include "support/media_files.h"
#include "support/near.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Engine::Vec3;

float Horizontal(Vec3 from, Vec3 to) {
    return glm::length(Engine::Vec2{to.x - from.x, to.z - from.z});
}

/// The one robot of the scene stands on the floor of its navigation mesh at the scene's spawn
/// point, with the laser's box hanging from its body centre.
void ExpectOneRobotAtTheSpawnPoint() {
    const auto spawns = Engine::FindAll<Robot::RobotSpawnLocation>();
    ASSERT_EQ(spawns.size(), 1u);
    ASSERT_EQ(Engine::FindAll<Robot::RobotCharacter>().size(), 1u);
    const Robot::RobotCharacter& robot = *Robot::RobotCharacter::Instance();
    EXPECT_EQ(robot.GetObject().Name(), "RobotCharacter");
    EXPECT_TRUE(robot.Agent().IsOnNavMesh());

    const Vec3 spawn = spawns.front()->GetObject().Position();
    const Vec3 standing = robot.GetObject().Position();
    EXPECT_LT(Horizontal(spawn, standing), 0.3f);
    EXPECT_NEAR(standing.y, spawn.y, 0.1f) << "on the floor";

    const auto* interaction = robot.GetObject().GetComponentInChildren<Robot::RobotXRInteraction>();
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->GetObject().Parent(), robot.BodyCenter());
    EXPECT_NE(interaction->GetObject().GetComponent<Game::LaserPointerInteractable>(), nullptr);
}

/// The materials of the robot's renderers, but for its face screen.
std::vector<std::shared_ptr<Engine::Material>> BodyMaterials(const Robot::RobotCharacter& robot) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto* renderer : robot.GetObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (renderer != robot.RobotFace()->displayRenderer.Get()) {
            materials.insert(materials.end(), renderer->materials.begin(),
                             renderer->materials.end());
        }
    }
    return materials;
}

// It comes out in its exterior materials, and its shell can take the interior ones and go back.
TEST(RobotVisit, TheRobotStandsAtItsSpawnPointInTheGallery) {
    Visit visit;
    visit.Play("until \"SceneLoaded gallery_room\"\nwait 0.5");
    EXPECT_EQ(visit.Count("Spawning robot."), 1);
    ExpectOneRobotAtTheSpawnPoint();

    Robot::RobotCharacter& robot = *Robot::RobotCharacter::Instance();
    const auto exterior = BodyMaterials(robot);
    robot.SetInteriorMaterial();
    const auto interior = BodyMaterials(robot);
    ASSERT_EQ(interior.size(), exterior.size());
    int changed = 0;
    for (std::size_t i = 0; i < exterior.size(); ++i) {
        if (interior[i] == exterior[i]) continue;
        ++changed;
        EXPECT_EQ(interior[i]->shader, Engine::Shader::Lit)
            << "only shaded parts change, and the glowing ones keep their light";
    }
    EXPECT_GT(changed, 0);
    robot.SetMaterialFromLevelEnvironment();
    EXPECT_EQ(BodyMaterials(robot), exterior);
}

class EachPlantsRobot : public ::testing::TestWithParam<const char*> {};

TEST_P(EachPlantsRobot, StandsAtItsSpawnPointBesideTheStart) {
    Visit visit{{.scene = GetParam()}};
    visit.Play("until \"SceneLoaded\"\nwait 0.5");
    ExpectOneRobotAtTheSpawnPoint();
    const Vec3 feet = Game::Player::Instance()->Tranforms().Feet().Position();
    const float away = Horizontal(feet, Robot::RobotCharacter::Instance()->GetObject().Position());
    EXPECT_GT(away, 1.0f) << "clear of the visitor";
    EXPECT_LT(away, 6.0f) << "near enough to stay put rather than walk up at once";
}

INSTANTIATE_TEST_SUITE_P(RobotVisit, EachPlantsRobot,
                         ::testing::Values("pwr_npp", "pwr_reactor", "bwr_reactor", "sf_reactor",
                                           "smr_reactor", "tokamak_reactor", "hydro_powerplant",
                                           "solar_tower", "marine_current_turbine",
                                           "wind_turbine"));

// At the pressurised-water table the laser's dwell on a flag makes the robot, which has come over
// from the start, say the flag's text; the speech ends with one completion and no more. The visitor
// steps over to the table as soon as the room has its models, which calls off the robot's tour of
// the room before it can speak over the flag.
TEST(RobotVisit, AFlagSpeaksThroughTheRobotAndCompletesOnce) {
    Visit visit;
    visit.Play(R"(until "SceneLoaded gallery_room"
input controllers
until "Scene [wind_turbine_small] loaded" 10
head -7.2 1.6 1.4 270 30
until "PlayerTeleportedEvent" 1
wait 4
aim right "Pump house"
press right trigger
until "Flag3DActivatedEvent" 2
release right trigger
wait 0.5)");
    const Robot::RobotCharacter& robot = *Robot::RobotCharacter::Instance();
    EXPECT_TRUE(robot.RobotAudio()->IsSpeaking());
    const Vec3 feet = Game::Player::Instance()->Tranforms().Feet().Position();
    EXPECT_LT(Horizontal(feet, robot.GetObject().Position()), 6.0f) << "it followed the visitor";
    EXPECT_EQ(visit.Count("RobotAudio.AudioCompleted"), 0);

    visit.Play("until \"RobotAudio.AudioCompleted\" 40\nwait 2");
    EXPECT_FALSE(robot.RobotAudio()->IsSpeaking());
    EXPECT_EQ(visit.Count("RobotAudio.AudioCompleted"), 1);
}

// Its voice comes from its head, and where it waits for the visitor, up to 6 m away, it is heard at
// least half as loud as from close by.
TEST(RobotVisit, TheVoiceIsClearAtTheFollowingDistance) {
    Visit visit;
    ASSERT_TRUE(Engine::Use<Engine::Audio>().OpenLoopback());
    Encode(Tone("0.5", 4), visit.folder.Path() / "tone.mp3");
    // Each table that fills silences the robot, so it speaks once they all have.
    visit.Play("until \"Scene [wind_turbine_small] loaded\" 10\nwait 0.5");
    Robot::RobotCharacter& robot = *Robot::RobotCharacter::Instance();
    const Vec3 standing = robot.GetObject().Position();
    const Vec3 voice = robot.RobotAudio()->GetObject().Position();
    EXPECT_NEAR(voice.y - standing.y, 0.9f, 0.2f) << "from its head";

    // The listener 5.5 m in front of the robot, where it stands and waits.
    const Vec3 start = Game::Player::Instance()->GetObject().Position();
    const Vec3 ahead = standing + robot.GetObject().Forward() * 5.5f;
    visit.Play("head " + std::to_string(ahead.x - start.x) + " 1.6 " +
               std::to_string(ahead.z - start.z) + " 0 0\nwait 0.5");
    robot.RobotAudio()->Speak(Engine::AudioClip::Decode(visit.folder.Path() / "tone.mp3"));
    const auto heard = [&] {
        visit.Play("wait 0.1");
        return Loudness(Engine::Use<Engine::Audio>().FrameMix());
    };
    const float far = heard();
    auto& source = *robot.RobotAudio()->GetObject().GetComponent<Engine::AudioSource>();
    EXPECT_TRUE(source.spatial);
    EXPECT_GT(glm::distance(voice, Engine::Find<Engine::AudioListener>()->GetObject().Position()),
              5.0f);
    source.spatial = false;
    const float near = heard();
    ASSERT_GT(near, 0.01f);
    EXPECT_GT(far / near, 0.5f);
}

// The face screen, as wide as one cell of the atlas is tall by four to three, plays the short video
// from the streaming assets, and the atlas comes back at its end.
TEST(RobotVisit, TheFaceScreenPlaysTheWakingVideoAndReturnsToTheAtlas) {
    Visit visit;
    visit.Play(std::string("input controllers\n") + SkipTheFirstVideo + "wait 0.5");
    const Robot::RobotFace& face = *Robot::RobotCharacter::Instance()->RobotFace();
    const auto atlas = face.displayRenderer->FirstMaterial();
    ASSERT_NE(atlas->baseMap, nullptr);
    const auto fourByThree = [](Engine::PixelSize size) { return size.x * 3 == size.y * 4; };
    EXPECT_TRUE(fourByThree(atlas->baseMap->Size())) << "cells as wide as the screen";

    Robot::RobotFacePlayer* player = Robot::RobotFacePlayer::Instance();
    ASSERT_NE(player, nullptr);
    player->PlayStreamingAssetVideo("robot_wakes.mp4", false);
    visit.Play("until \"RobotFacePlayer.FramesReady\" 2\nwait 0.5");
    auto& video = *player->GetObject().GetComponent<Engine::VideoPlayer>();
    video.RefreshTexture();  // As drawing would.
    const auto shown = face.displayRenderer->FirstMaterial();
    EXPECT_EQ(shown->baseMap, video.targetTexture);
    EXPECT_TRUE(fourByThree(shown->baseMap->Size())) << "the video fills the screen";

    visit.Play("until \"RobotFacePlayer.PlayebackCompleted\" 5");
    EXPECT_EQ(face.displayRenderer->FirstMaterial(), atlas);
}

}  // namespace
}  // namespace Testing
