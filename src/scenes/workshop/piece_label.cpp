/*
 * Hangs a name plate over a loose piece, as a child of its interactive graphics so that it belongs
 * to them and not to the static copy. The canvas is measured in millimetres and bears the plate,
 * with the localized text stretched over it.
 */
#include "scenes/workshop/piece_label.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localized_text.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float MetresPerUnit = 0.001f;
constexpr float Above = 0.06f;  ///< Metres from the piece's top to the plate's middle.
constexpr float TextSize = 28;  ///< From 1 m, about 1.6 degrees tall.
constexpr Vec2 PlateSize{320, 50};
constexpr Color Plate = Color::FromBytes(24, 32, 40, 230);

}  // namespace

void AddPieceLabel(Object& graphics, const Bounds& bounds, const std::string& key) {
    Object& canvas = graphics.AddChild("Label");
    // The bounds are in the piece's own space, so the label stands off along the piece's own y
    // axis. The plate is 5 cm tall, so its lower edge clears the top by 3.5 cm.
    canvas.SetLocalPosition({bounds.Center().x, bounds.max.y + Above, bounds.Center().z});
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta(PlateSize);
    auto& plate = canvas.AddComponent<Image>();
    plate.SetSprite(Sprite::Disc());
    plate.SetCornerSize(PlateSize.y / 2);
    plate.SetColor(Plate);
    plate.raycastTarget = false;
    Object& text = canvas.AddChild("Text");
    RectOf(text).Stretch();
    auto& label = text.AddComponent<Label>();
    label.SetFontSize(TextSize);
    label.SetColor(Colors::White);
    label.SetAlignment(Anchor::Center);
    label.SetWrapping(false);
    label.raycastTarget = false;
    text.AddComponent<Game::LocalizedText>(key);
}

}  // namespace Scenes
