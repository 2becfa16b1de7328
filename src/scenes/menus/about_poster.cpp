/*
 * Builds the poster from a menu component, a pointable canvas with its texts and two buttons, and
 * a trigger box in front. The menu component comes first because the buttons' clicks are bound to
 * its methods. The layout is worked inward from the top and bottom edges of the canvas, and the
 * text gets what remains between them.
 */
#include "scenes/menus/about_poster.h"

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localized_text.h"
#include "game/menus/gallery_about_poster_menu.h"
#include "game/player/enable_controller_ray_interactors.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr Vec2 PosterSize{760, 980};
constexpr float Margin = 60;
constexpr Vec2 ButtonSize{620, 110};
constexpr float Rounding = 36;
constexpr float TitleSize = 120;  ///< From 2 m, a capital stands about 2.4 degrees tall.
constexpr float TextSize = 48;    ///< From 2.5 m, a capital stands about 0.8 degrees tall.
constexpr float ButtonTextSize = 48;
constexpr Color Paper = Color::FromHex(0xF4F6F8);
constexpr Color Ink = Color::FromHex(0x1D242C);
constexpr Color Accent = Color::FromHex(0x14B8E6);
constexpr Color AccentHovered = Color::FromHex(0x0E93BA);
/// Where the user stands to use it: ahead of its face, within arm's reach and a step back.
constexpr Vec3 ReachingArea{1.6f, 2.4f, 1.5f};

// Sets the dark ink; a caller that puts text on a coloured ground changes it afterwards, as
// AddButton does.
Label& AddText(Object& parent, const std::string& name, const std::string& key, float size) {
    Object& object = parent.AddChild(name);
    auto& label = object.AddComponent<Label>();
    label.SetFontSize(size);
    label.SetColor(Ink);
    label.raycastTarget = false;
    object.AddComponent<Game::LocalizedText>(key);
    return label;
}

// `y` is the height of the button's lower edge above the canvas's bottom.
Button& AddButton(Object& canvas, const std::string& name, const std::string& key, float y) {
    Object& object = canvas.AddChild(name);
    RectOf(object).Place(Anchor::Bottom, {0, y}, ButtonSize);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.SetCornerSize(Rounding);
    image.SetColor(Accent);
    Label& label = AddText(object, "Text", key, ButtonTextSize);
    label.SetBold(true);
    label.SetColor(Paper);
    label.SetAlignment(Anchor::Center);
    RectOf(label).Stretch();

    auto& button = object.AddComponent<Button>();
    // The image is both the subscriber and what the handlers capture by reference, and it sits on
    // the same object as the button.
    button.onEnter.Subscribe(&image, [&image] { image.SetColor(AccentHovered); });
    button.onExit.Subscribe(&image, [&image] { image.SetColor(Accent); });
    return button;
}

void AddReachingArea(Object& poster) {
    Object& area = poster.AddChild("Reaching Area");
    auto& volume = area.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // The poster faces its own -z, so the box is moved forward by half its depth: 1.5 deep and
    // centred at -0.75, it reaches from -1.5 to the face at 0.
    volume.center = {0, 0, -ReachingArea.z / 2};
    volume.size = ReachingArea;
    area.AddComponent<Game::EnableControllerRayInteractors>();
}

}  // namespace

void BuildAboutPoster(Object& poster, const std::string& productSite,
                      const std::string& makerSite) {
    auto& menu = poster.AddComponent<Game::GalleryAboutPosterMenu>();
    menu.productSite = productSite;
    menu.makerSite = makerSite;

    Object& canvas = MenuLooks::AddPointableCanvas(poster, "Canvas", PosterSize);

    MenuLooks::AddBacking(canvas, Rounding, Paper);

    Label& title = AddText(canvas, "Title", "Poster.Title", TitleSize);
    title.SetBold(true);
    title.SetAlignment(Anchor::Center);
    RectOf(title).Place(Anchor::Top, {0, -Margin}, {PosterSize.x - 2 * Margin, TitleSize * 1.3f});
    Label& text = AddText(canvas, "Text", "Poster.Text", TextSize);
    text.SetAlignment(Anchor::TopLeft);
    // From the top: 60 + 192 = 252. From the bottom: 60 + 2 × 110 + 60 = 340, where the last 60
    // covers the 30 between the buttons and 30 above them. That leaves the text 980 - 252 - 340 =
    // 388 units of height.
    const float textTop = Margin + TitleSize * 1.6f, buttonsTop = Margin + 2 * ButtonSize.y + 60;
    RectOf(text).Place(Anchor::Top, {0, -textTop},
                       {PosterSize.x - 2 * Margin, PosterSize.y - textTop - buttonsTop});

    // Sits above the maker's button, with its lower edge at 60 + 110 + 30 = 200.
    AddButton(canvas, "Product Site", "Poster.ProductSite", Margin + ButtonSize.y + 30)
        .onClick.Subscribe(&menu, &Game::GalleryAboutPosterMenu::OrvantaButtonClicked);
    AddButton(canvas, "Maker Site", "Poster.MakerSite", Margin)
        .onClick.Subscribe(&menu, &Game::GalleryAboutPosterMenu::TavrixButtonClicked);

    AddReachingArea(poster);
}

}  // namespace Scenes
