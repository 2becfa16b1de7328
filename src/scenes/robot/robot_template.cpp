#include "scenes/robot/robot_template.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "game/robot/character_material_switcher.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_xr_interaction.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/robot/robot_face_screen.h"
#include "scenes/robot/robot_files.h"

namespace Scenes {
namespace {

using namespace Engine;

// It keeps pace with a walking visitor, and turns itself: the agent only carries it.
constexpr float WalkingSpeed = 1.4f;
constexpr float Acceleration = 3;
constexpr float StoppingDistance = 0.3f;

/// It follows from 3 to 6 m away, and is heard at full volume out to the nearer of those.
constexpr float FullVoiceDistance = 4;

/// Indoors the shell shines less, so that the hall's lamps do not glare on it.
constexpr float InteriorExtraRoughness = 0.2f;

/// The box that the laser finds, round the body from the floor to the top of the head, in the
/// space of the body centre.
constexpr Vec3 ReachSize{0.62f, 1.12f, 0.5f};
constexpr Vec3 ReachCentre{0, 0.06f, 0};

Object& PartOf(Object& body, std::string_view name) {
    Object* part = FindBelow(body, name);
    return part ? *part : body;
}

/// Lets each lit slot of the body's renderers take its interior variant.
void AddMaterialSwitchers(Object& body) {
    for (MeshRenderer* renderer : body.GetComponentsInChildren<MeshRenderer>()) {
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const std::shared_ptr<Material>& exterior = renderer->materials[slot];
            if (exterior->shader != Shader::Lit) continue;
            auto& switcher = renderer->GetObject().AddComponent<Robot::CharacterMaterialSwitcher>();
            switcher.materialIndex = static_cast<int>(slot);
            switcher.exteriorMaterial = exterior;
            switcher.interiorMaterial = exterior->Copy();
            switcher.interiorMaterial->roughness += InteriorExtraRoughness;
        }
    }
}

void AddVoice(Object& place) {
    Object& voice = place.AddChild("Voice");
    auto& source = voice.AddComponent<AudioSource>();
    source.spatial = true;
    source.minDistance = FullVoiceDistance;
    voice.AddComponent<Robot::RobotAudio>();
}

void BuildRobot(Object& root) {
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.speed = WalkingSpeed;
    agent.acceleration = Acceleration;
    agent.angularSpeed = 0;
    agent.stoppingDistance = StoppingDistance;
    root.AddComponent<Robot::RobotAIMovement>();
    auto& character = root.AddComponent<Robot::RobotCharacter>();

    Object& body = root.AddChild("Body");
    if (const auto model = LoadAsset<Model>(RobotBodyAddress)) model->Place(body);
    AddMaterialSwitchers(body);
    character.bodyCenter = PartOf(body, "body_center");
    BuildFaceScreen(PartOf(body, "screen"));
    AddVoice(PartOf(body, "voice"));
}

void BuildInteraction(Object& root) {
    root.SetLayer(Layer::Named("Laser"));
    auto& reach = root.AddComponent<BoxCollider>();
    reach.size = ReachSize;
    reach.center = ReachCentre;
    root.AddComponent<Game::LaserPointerInteractable>();
    root.AddComponent<Robot::RobotXRInteraction>();
}

}  // namespace

Template RobotTemplate() { return {"RobotCharacter", BuildRobot}; }

Template RobotInteractionTemplate() { return {"RobotXRInteraction", BuildInteraction}; }

}  // namespace Scenes
