#include "scenes/flags/flag_template.h"

#include "engine/interaction/surface_interactable.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_label.h"
#include "game/flags/flag3d_label_timer.h"
#include "game/flags/flag3d_line.h"
#include "game/flags/laser_pointer_flag_collider.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "scenes/flags/flag_glyphs.h"

namespace Scenes {
namespace {

using namespace Engine;

// Canvas units; the label's text is `FontSize` of them tall.
constexpr float MetresPerUnit = FlagTextSize / 100;
constexpr float FontSize = 100;
constexpr float Height = 180;
constexpr float TextInset = 30;  ///< Half the label's margin, on the left.
constexpr float IconSize = 90;
constexpr float Rounding = 60;
constexpr float BarHeight = 12;
constexpr float BarLift = 10;
constexpr Color Text = Color::FromHex(0xFFFFFF);
constexpr Color Bar = Color::FromHex(0xF5A623);
constexpr Color DebugTarget = Color::FromBytes(255, 0, 255, 90);

Label& AddText(Object& canvas) {
    Object& object = canvas.AddChild("Text");
    auto& text = object.AddComponent<Label>();
    text.SetFontSize(FontSize);
    text.SetBold(true);
    text.SetColor(Text);
    text.SetWrapping(false);
    text.SetAlignment(Anchor::Left);
    text.raycastTarget = false;
    RectOf(object).Stretch();
    RectOf(object).SetOffsets({TextInset, 0}, {-TextInset, 0});
    return text;
}

Object& AddIcon(Object& canvas, const std::string& name, SpritePtr glyph) {
    Object& icon = canvas.AddChild(name);
    RectOf(icon).Place(Anchor::Right, {-TextInset, 0}, {IconSize, IconSize});
    auto& image = icon.AddComponent<Image>();
    image.SetSprite(std::move(glyph));
    image.SetColor(Text);
    image.raycastTarget = false;
    return icon;
}

/// The box that the laser hits. It is a child of the label's surface, which takes the label's
/// size, so that the target can swell on its own while the laser is on it.
void AddLaserTarget(Object& surface) {
    Object& target = surface.AddChild("Laser Target");
    target.SetLayer(Layer::Named("Laser"));
    target.AddComponent<BoxCollider>();
    target.AddComponent<Game::LaserPointerInteractable>();
    AddMesh(target, Primitives::Box(), Material::Unlit(DebugTarget));
    target.AddComponent<Game::LaserPointerFlagCollider>();
}

/// Lets the rays of controllers and hands and a fingertip's poke hover and select the label, as the
/// laser's dwell does. The surface covers the label, so it serves as their rectangle.
void MakeSurfaceSelectable(Object& surface, Game::Flag3D& flag) {
    const auto wire = [&flag](SurfaceInteractable& interactable) {
        interactable.whenHover.Subscribe(&flag, &Game::Flag3D::OnHover);
        interactable.whenUnhover.Subscribe(&flag, &Game::Flag3D::OnUnhover);
        interactable.whenSelect.Subscribe(&flag, &Game::Flag3D::OnSelect);
        interactable.whenUnselect.Subscribe(&flag, &Game::Flag3D::OnUnselect);
    };
    wire(surface.AddComponent<RayInteractable>());
    wire(surface.AddComponent<PokeInteractable>());
}

void BuildFlag(Object& root) {
    auto& flag = root.AddComponent<Game::Flag3D>();
    flag.anchor = root.AddChild("Anchor");
    flag.pivot = root.AddChild("Pivot");

    Object& lineObject = root.AddChild("Line");
    auto& line = lineObject.AddComponent<Game::Flag3DLine>();
    flag.flag3DLine = line;
    line.start = flag.anchor;
    line.end = flag.pivot;
    auto& band = lineObject.AddChild("Band").AddComponent<LineRenderer>();
    // The anchor's end and the pivot's, which the line moves each frame without growing the list.
    band.points.assign(2, Vec3{0});
    line.lineRenderer = band;

    Object& labelObject = root.AddChild("Label");
    auto& label = labelObject.AddComponent<Game::Flag3DLabel>();
    flag.flag3DLabel = label;
    label.anchor = flag.anchor;
    label.pivot = flag.pivot;
    label.canvasGroup = labelObject.AddComponent<CanvasGroup>();

    Object& canvas = labelObject.AddChild("Canvas");
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    label.canvasTransform = RectOf(canvas);
    label.canvasTransform->SetSizeDelta({Height * 2, Height});
    Object& center = canvas.AddChild("Center");
    RectOf(center).Stretch();
    label.canvasCenterTransform = center;

    Object& background = canvas.AddChild("Background");
    RectOf(background).Stretch();
    auto& image = background.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.SetCornerSize(Rounding);
    image.raycastTarget = false;
    label.backgroundImage = image;
    label.labelText = AddText(canvas);
    label.sceneIcon = AddIcon(canvas, "Scene icon", EnterGlyph());
    label.modelIcon = AddIcon(canvas, "Model icon", SwapGlyph());

    Object& surface = canvas.AddChild("Surface");
    label.surface = surface;
    AddLaserTarget(surface);
    MakeSurfaceSelectable(surface, flag);

    // Inset, so that the bar stays clear of the rounded corners.
    Object& timer = canvas.AddChild("Timer");
    RectOf(timer).Stretch({Rounding / 2, 0});
    label.flag3DLabelTimer = timer.AddComponent<Game::Flag3DLabelTimer>();
    Object& bar = timer.AddChild("Bar");
    auto& barRect = RectOf(bar);
    barRect.SetAnchorMin({0, 0});
    barRect.SetAnchorMax({0, 0});
    barRect.SetOffsets({0, BarLift}, {0, BarLift + BarHeight});
    auto& barImage = bar.AddComponent<Image>();
    barImage.SetSprite(Sprite::Disc());
    barImage.SetCornerSize(BarHeight / 2);
    barImage.SetColor(Bar);
    barImage.raycastTarget = false;
    label.flag3DLabelTimer->progressBar = barRect;
}

}  // namespace

Template FlagTemplate() { return {"Flag3D", BuildFlag}; }

}  // namespace Scenes
