#include "tools/cooker/museum_sources.h"

#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "cooker/core/files.h"
#include "cooker/steps/steps.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"
#include "modeller/process/glb.h"

namespace Testing {
namespace {

// The titles are keys into the texts below, which hold each of them in both languages. The dam is
// listed here, but no folder is written for it.
constexpr std::string_view Gallery = R"(land:
  title: Table.Land
  default: mill
  exhibits: [mill, forge]
hydro:
  title: Table.Hydro
  default: dam
  exhibits: [dam]
)";

constexpr std::string_view EnglishTexts = R"(Table.Land=Land
Table.Hydro=Hydro
Category.viewpoints=Viewpoints
Category.inside=Inside
Flag.Enter=Visit at full size
)";

constexpr std::string_view CzechTexts = R"(Table.Land=Země
Table.Hydro=Voda
Category.viewpoints=Stanoviště
Category.inside=Uvnitř
Flag.Enter=Navštívit ve skutečné velikosti
)";

// Mixes the ways to describe a flag or location: a bare name that is its own node, fixed
// coordinates, another node's name, a flag for only one of the two sizes, and links to an exhibit
// on the same table and on another. The names under "flags" and "locations" recur in MillEnglish
// and MillCzech, so a change to one belongs in all three.
constexpr std::string_view Mill = R"(lighting: indoor
flags:
  wheel:
  race: {at: [1, 2, 2]}
  sluice: {only: full}
  gears: {at: pit_wheel, only: table}
  forge: {link: forge}
  dam: {link: dam}
locations:
  bank: {at: [6, 0, -14]}
  bridge: {at: [-3, 0.5, -4], look: [-3, 2.5, 0]}
  loft: {at: [1, 0], look: gears, category: inside}
moving:
  wheel_axle: {spin: x, rpm: -8}
model: mill.glb
)";

constexpr std::string_view MillEnglish = R"(title: Water mill
flags:
  wheel: Water wheel | Water fills the buckets, and its weight turns the wheel.
  race: Mill race | The race brings the water.
  sluice: Sluice | The sluice lets the water in.
  gears: Gears | The gears turn the stones.
  forge: To the forge | The forge shares the wheel's power.
  dam: To the dam | The dam holds the water back.
locations:
  bank: On the bank
  bridge: On the bridge
  loft: In the loft
)";

constexpr std::string_view MillCzech = R"(title: Vodní mlýn
flags:
  wheel: Vodní kolo | Voda plní korečky a kolo se točí.
  race: Náhon | Náhon přivádí vodu.
  sluice: Stavidlo | Stavidlo pouští vodu.
  gears: Soukolí | Soukolí točí kameny.
  forge: Do kovárny | Kovárna sdílí sílu kola.
  dam: K přehradě | Přehrada zadržuje vodu.
locations:
  bank: Na břehu
  bridge: Na mostě
  loft: Na půdě
)";

// Names no model file, unlike the mill and the hall. The model comes from the registration under
// the name "forge" below.
constexpr std::string_view Forge = R"(flags:
  anvil:
  bellows:
  hammer:
  hearth:
  tongs:
locations:
  door: {at: [0, 0, -5]}
  bench: {at: [2, 0, 0]}
  hearth_side: {at: [-2, 0, 0]}
script: wind_turbine
)";

constexpr std::string_view Hall = R"(lighting: indoor
locations:
  door: {at: [0, 0, -5]}
model: hall.glb
)";

/// A house with a flat roof to stand on, over a meadow, with a small anchor at each of `anchors`,
/// 0.5 m apart along x.
Modeller::Model House(std::initializer_list<const char*> anchors) {
    Modeller::Model house =
        Modeller::Box({40, 0.2f, 40}, Modeller::GreenPaint)
            .As(Modeller::Walkable | Modeller::Surroundings) +
        Modeller::Box({4, 3, 4}, Modeller::WhitePaint).At(0, 1.6f, 0).As(Modeller::Walkable);
    // x grows before it is used, so the first anchor is at -0.5 and the second at 0.
    float x = -1;
    for (const char* anchor : anchors) house.Anchor(anchor, {x += 0.5f, 3.1f, -2});
    return house;
}

Modeller::Model MillModel() {
    // The wheel is centred on the same point that is given as the pivot, so it turns in place. The
    // part's name has to match the entry under "moving" in Mill.
    const Modeller::Model wheel =
        Modeller::Cylinder(1.2f, 0.4f, Modeller::Copper).AlongX().At(2.4f, 1.4f, 0);
    return House({"wheel", "pit_wheel", "gears", "loft_floor", "sluice", "forge", "dam"}) +
           wheel.Moving("wheel_axle", {2.4f, 1.4f, 0});
}

ORVANTA_MODEL(forge) { return House({"anvil", "bellows", "hammer", "hearth", "tongs"}); }

// Only the title differs between the languages. The flags' names and texts are English in both,
// built from the same five names that the model anchors.
std::string ForgeTexts(std::string_view title) {
    std::string texts = fmt::format("title: {}\nflags:\n", title);
    for (const char* flag : {"anvil", "bellows", "hammer", "hearth", "tongs"}) {
        texts += fmt::format("  {0}: {0} | The {0} of the forge.\n", flag);
    }
    return texts + "locations:\n  door: Door\n  bench: Bench\n  hearth_side: Hearth\n" +
           "remark: It is hot by the hearth.\n";
}

}  // namespace

MuseumSources::MuseumSources() {
    Write("gallery.yaml", Gallery);
    Write("texts/en/exhibits.txt", EnglishTexts);
    Write("texts/cs/exhibits.txt", CzechTexts);
    Write("exhibits/mill/exhibit.yaml", Mill);
    Write("exhibits/mill/en.yaml", MillEnglish);
    Write("exhibits/mill/cs.yaml", MillCzech);
    Write("exhibits/forge/exhibit.yaml", Forge);
    Write("exhibits/forge/en.yaml", ForgeTexts("Forge"));
    Write("exhibits/forge/cs.yaml", ForgeTexts("Kovárna"));
    // Written after the YAML files, which have already brought the folder into being.
    Modeller::WriteGlb(MillModel(), Source() / "exhibits/mill/mill.glb");
    Write("rooms/hall/room.yaml", Hall);
    Modeller::WriteGlb(House({}), Source() / "rooms/hall/hall.glb");
    Write("rooms/hall/en.yaml", "title: Hall\nlocations:\n  door: At the door\n");
    Write("rooms/hall/cs.yaml", "title: Sál\nlocations:\n  door: U dveří\n");
    // The mill's wheel is missing from these names on purpose: having no recording is what makes
    // it the synthesised one. The files hold a plain word, not sound, so they only serve where
    // recordings are passed on without being decoded.
    for (const char* locale : {"en", "cs"}) {
        for (const char* flag : {"race", "sluice", "gears", "forge", "dam"}) {
            Write(fmt::format("Assets/Game/Audio/{}/mill/{}.mp3", locale, flag), "recorded");
        }
        for (const char* flag : {"anvil", "bellows", "hammer", "hearth", "tongs"}) {
            Write(fmt::format("Assets/Game/Audio/{}/forge/{}.mp3", locale, flag), "recorded");
        }
    }
}

// A failed ASSERT leaves this method but not the test that called it, which goes on with the file
// unchanged.
void MuseumSources::Replace(const std::string& name, std::string_view from,
                            std::string_view to) const {
    std::string text = Cooker::ReadFile(Source() / name);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << name;
    // The search starts one character after the first match, so overlapping repeats are found too.
    // In Mill, for example, "forge" alone is refused because it stands both as a flag and as its
    // link, while "link: forge" is accepted.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " is twice in " << name;
    Write(name, text.replace(at, from.size(), to));
}

// An empty `only` is the default. The log is returned for failed cooks as well, so that tests can
// look for the message.
MuseumSources::Result MuseumSources::Cook(const std::string& only) const {
    std::ostringstream log;
    const bool succeeded = Cooker::CookContent(
        {.source = Source(), .out = Out(), .cache = cache.Path(), .only = only}, log);
    return {succeeded, log.str()};
}

std::string MuseumSources::Cooked(const std::string& address) const {
    return Cooker::ReadFile(Out() / address);
}

// Keys are paths relative to the output folder, so maps taken before and after a second cook can
// be compared entry by entry. The path turns into a std::string implicitly, which works where
// native paths are made of char.
std::map<std::string, std::string> MuseumSources::CookedStamps() const {
    std::map<std::string, std::string> stamps;
    for (const auto& file : Cooker::FilesBelow(Out())) {
        stamps[file.lexically_relative(Out())] = Cooker::ChangeStamp(file);
    }
    return stamps;
}

}  // namespace Testing
