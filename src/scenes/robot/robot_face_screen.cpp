#include "scenes/robot/robot_face_screen.h"

#include "engine/assets/catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/video/video_player.h"
#include "game/robot/robot_face.h"
#include "game/robot/robot_face_player.h"
#include "scenes/robot/robot_files.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Metres, in the shape of one atlas cell: 4 by 3, like the face videos.
constexpr Vec2 ScreenSize{0.32f, 0.24f};
/// Indoors the screen need not outshine the sun, so it glows a little less there.
constexpr Color InteriorTint = Color::FromHex(0xD9D9D9);

std::shared_ptr<Material> WithTint(const std::shared_ptr<Material>& material, Color tint) {
    auto copy = material->Copy();
    copy->color = tint;
    return copy;
}

}  // namespace

void BuildFaceScreen(Object& screen) {
    // The quad is seen along its own +z, and the face looks out along the screen's.
    Object& picture = screen.AddChild("Face");
    picture.SetLocalRotation(Yaw(180));
    picture.SetLocalScale({ScreenSize.x, ScreenSize.y, 1});
    auto atlas = Material::Unlit(Colors::White, LoadAsset<Texture>(RobotFaceAtlasAddress));
    atlas->name = "face atlas";
    atlas->baseMapScale = Vec2{Robot::RobotFace::Tiling};
    MeshRenderer& display = AddMesh(picture, Primitives::Quad(), atlas);
    display.castsShadows = false;

    auto frames = std::make_shared<RenderTexture>();
    auto video = Material::Unlit(Colors::White, frames);
    video->name = "face video";

    auto& face = picture.AddComponent<Robot::RobotFace>();
    face.displayRenderer = display;
    face.exteriorStaticMaterial = atlas;
    face.interiorStaticMaterial = WithTint(atlas, InteriorTint);
    face.exteriorRenderTexureMaterial = video;
    face.interiorRenderTexureMaterial = WithTint(video, InteriorTint);

    Object& player = screen.AddChild("Face Video");
    player.AddComponent<VideoPlayer>().targetTexture = frames;
    player.AddComponent<Robot::RobotFacePlayer>();
}

}  // namespace Scenes
