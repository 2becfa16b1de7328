#include "scenes/exhibits/way_back.h"

#include "engine/interaction/teleport_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/scene_load_teleport.h"
#include "game/localization/localized_text.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float Radius = 0.6f;
constexpr float RingWidth = 0.08f;
constexpr float Lift = 0.01f;  ///< Above the floor, so that the two never fight over a pixel.
constexpr float SignHeight = 1.5f;
constexpr float MetresPerUnit = 0.001f;
constexpr Vec2 SignSize{760, 130};
constexpr float TextSize = 64;  ///< From 3 m, about 1.2 degrees tall.
constexpr Color Glow = Color::FromHex(0x14B8E6);
constexpr float FaceGap = 0.01f;
/// Opaque, so that the face behind does not show through.
constexpr Color Sign = Color::FromBytes(17, 55, 64, 255);

void AddRing(Object& root) {
    Object& ring = root.AddChild("Ring");
    ring.SetLocalPosition({0, Lift, 0});
    ring.SetLocalScale({2 * Radius, Lift / 2, 2 * Radius});
    AddMesh(ring, Primitives::Cylinder(), Material::Unlit(Glow));
    Object& inner = ring.AddChild("Inner");
    const float share = (Radius - RingWidth) / Radius;
    inner.SetLocalScale({share, 1.2f, share});
    AddMesh(inner, Primitives::Cylinder(), Material::Lit(Color::FromHex(0x1D3B45), 0.8f));
}

/// A face of the sign, read by a visitor who looks along `facing`.
void AddSignFace(Object& root, float facing, const std::string& key) {
    Object& canvas = root.AddChild("Sign");
    // Each face stands a little toward its reader, so that the two never share a plane.
    const Quat turn = Yaw(facing);
    canvas.SetLocalPose({Vec3{0, SignHeight, 0} + turn * Vec3{0, 0, -FaceGap / 2}, turn});
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta(SignSize);
    auto& backing = canvas.AddComponent<Image>();
    backing.SetSprite(Sprite::Disc());
    backing.SetCornerSize(SignSize.y / 2);
    backing.SetColor(Sign);
    backing.raycastTarget = false;
    Object& text = canvas.AddChild("Text");
    RectOf(text).Stretch();
    auto& label = text.AddComponent<Label>();
    label.SetFontSize(TextSize);
    label.SetBold(true);
    label.SetColor(Colors::White);
    label.SetAlignment(Anchor::Center);
    label.SetWrapping(false);
    label.raycastTarget = false;
    text.AddComponent<Game::LocalizedText>(key);
}

/// Two faces back to back, so that it reads the right way round from either side.
void AddSign(Object& root, const std::string& key) {
    AddSignFace(root, 0, key);
    AddSignFace(root, 180, key);
}

}  // namespace

void BuildWayBack(Object& root, const std::string& sceneName, const std::string& signKey) {
    auto& target = root.AddComponent<TeleportTarget>();
    target.radius = Radius;
    auto& teleport = root.AddComponent<Game::SceneLoadTeleport>();
    teleport.sceneName = sceneName;
    target.whenSelect.Subscribe(&teleport, &Game::SceneLoadTeleport::OnTeleportSelected);
    AddRing(root);
    AddSign(root, signKey);
}

}  // namespace Scenes
