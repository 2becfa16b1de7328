/*
 * Builds the card of desk controls as a screen canvas: a backing, a title and one line for each
 * row of a table. Rows pairs keys with the string table's words for what they do, and the card's
 * size follows from the number of rows. Key names are set as plain text, while the other words go
 * through LocalizedText. A DeskCard on the outer object holds the card, which starts hidden.
 */
#include "scenes/player/desk_card.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/xr/desk/desk_card.h"
#include "engine/xr/desk/desk_keys.h"
#include "engine/xr/desk/key_name.h"
#include "game/localization/localized_text.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float Margin = 24;  ///< Pixels from the window's edges.
constexpr float Padding = 22;
constexpr float KeysWidth = 200;
constexpr float ActionWidth = 640;
constexpr float TitleSize = 26;
constexpr float TextSize = 19;
constexpr float RowHeight = 31;
constexpr float Rounding = 18;
constexpr Color Backing = Color::FromBytes(18, 22, 28, 225);
constexpr Color Ink = Color::FromBytes(236, 240, 244);
constexpr Color KeyInk = Color::FromHex(0x5FD3F3);
/// Over everything but the fade.
constexpr int DrawOrder = 1100;

/// The keys are named here, from the bindings themselves; what they do comes from the string
/// table, as do the words for the mouse.
struct Row {
    std::string keys;     ///< As printed on them; or empty, and then
    std::string keysKey;  ///< the string table's words.
    std::string actionKey;
};

// Joins the names of the bound keys, the first of each pair, with single spaces and none in front:
// keys named B, N and M give "B N M". No bindings give an empty string, which a row would take as
// a sign to use keysKey instead.
std::string KeysOf(auto bindings) {
    std::string keys;
    for (const auto& [key, _] : bindings) keys += (keys.empty() ? "" : " ") + KeyName(key);
    return keys;
}

// The table, from top to bottom. Each row fills either the printed keys or the string table's key
// for them, and leaves the other empty.
std::vector<Row> Rows() {
    const auto& shapes = DeskKeys::Shapes;
    // Only the first and last names are shown, as a range, so Shapes must have an entry and its
    // keys should run in the order in which they lie on the keyboard.
    const std::string poses =
        fmt::format("{} – {}", KeyName(shapes.front().first), KeyName(shapes.back().first));
    return {
        {"W A S D", "", "Desk.Walk"},
        {"", "Desk.Key.Look", "Desk.Look"},
        {"", "Desk.Key.Mouse", "Desk.Aim"},
        {"", "Desk.Key.LeftButton", "Desk.Trigger"},
        {"", "Desk.Key.Wheel", "Desk.Depth"},
        {KeyName(DeskKeys::Grab), "", "Desk.Grab"},
        {"", "Desk.Key.Space", "Desk.Teleport"},
        {KeyName(DeskKeys::OtherHand), "", "Desk.OtherHand"},
        {KeyName(DeskKeys::BareHands), "", "Desk.BareHands"},
        {KeysOf(DeskKeys::Buttons), "", "Desk.Buttons"},
        {poses, "", "Desk.Poses"},
        {KeyName(DeskKeys::More), "", "Desk.More"},
        {KeyName(DeskKeys::Card), "", "Desk.Card"},
    };
}

// Places one line of text from the parent's top left corner, where y runs negative downward. It
// does not wrap, so words longer than the given width are not broken onto the row below.
Label& AddText(Object& parent, const std::string& name, Vec2 place, Vec2 size, float fontSize) {
    Object& object = parent.AddChild(name);
    RectOf(object).Place(Anchor::TopLeft, place, size);
    auto& label = object.AddComponent<Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(Anchor::Left);
    label.SetWrapping(false);
    label.SetColor(Ink);
    label.raycastTarget = false;
    return label;
}

void Localize(Label& label, const std::string& key) {
    label.GetObject().AddComponent<Game::LocalizedText>(key);
}

}  // namespace

void BuildDeskCard(Object& object) {
    const std::vector<Row> rows = Rows();
    const float titleHeight = TitleSize * 1.6f;
    // With the 13 rows above, the width is 2 * 22 + 200 + 640 = 884 and the height 44 + 41.6 + 13
    // * 31 = 488.6. A new row makes the backing grow by itself.
    const Vec2 size{2 * Padding + KeysWidth + ActionWidth,
                    2 * Padding + titleHeight + RowHeight * static_cast<float>(rows.size())};

    Object& card = object.AddChild("Card");
    card.SetActive(false);  // Its texts are looked up when it first shows, once the table is in.
    auto& canvas = card.AddComponent<Canvas>(Canvas::Space::Screen);
    canvas.sortingOrder = DrawOrder;
    // The component sits on the outer object, not on the card, so that switching the card off does
    // not switch off its holder too.
    object.AddComponent<DeskCard>().card = card;

    Object& backing = card.AddChild("Backing");
    RectOf(backing).Place(Anchor::TopLeft, {Margin, -Margin}, size);
    auto& image = backing.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.SetCornerSize(Rounding);
    image.SetColor(Backing);
    image.raycastTarget = false;

    Label& title = AddText(backing, "Title", {Padding, -Padding},
                           {KeysWidth + ActionWidth, titleHeight}, TitleSize);
    title.SetBold(true);
    Localize(title, "Desk.Title");

    // The first row starts below the title, at -22 - 41.6 = -63.6, and each one after it is 31
    // lower.
    float y = -Padding - titleHeight;
    for (const Row& row : rows) {
        Label& keys = AddText(backing, "Keys", {Padding, y}, {KeysWidth, RowHeight}, TextSize);
        keys.SetBold(true);
        keys.SetColor(KeyInk);
        // Key names come from the bindings and need no translation; words for the mouse and the
        // like do.
        if (row.keys.empty()) {
            Localize(keys, row.keysKey);
        } else {
            keys.SetText(row.keys);
        }
        Label& action = AddText(backing, row.actionKey, {Padding + KeysWidth, y},
                                {ActionWidth, RowHeight}, TextSize);
        Localize(action, row.actionKey);
        y -= RowHeight;
    }
}

}  // namespace Scenes
