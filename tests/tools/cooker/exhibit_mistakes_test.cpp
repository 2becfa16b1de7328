/*
 * Makes one mistake at a time in sources that otherwise cook, and checks that the cook fails with
 * a message that leads to the mistake. Most mistakes are rows of a table: a text replacement and
 * the message expected for it. Those that need another kind of check or a changed model have tests
 * of their own. A failed cook must also leave no plan behind, since a plan would make the exhibit
 * look finished.
 */
#include <gtest/gtest.h>

#include "modeller/process/glb.h"
#include "tools/cooker/museum_sources.h"

namespace Testing {
namespace {

// One replacement in one source file. `expected` begins with a path relative to the sources and a
// line number, and may stop in mid-message, as it is searched for and not compared whole.
struct MistakeCase {
    std::string file;
    std::string from;
    std::string to;
    // May also be a room, as for 'hall'.
    std::string only;  ///< The exhibit to cook.
    std::string expected;
};

TEST(ExhibitMistakes, StopTheCookWithTheirFileAndLine) {
    const std::vector<MistakeCase> cases{
        {"exhibits/mill/exhibit.yaml", "lighting:", "lightning:", "mill",
         "exhibits/mill/exhibit.yaml:1: unknown key 'lightning'"},
        {"exhibits/mill/exhibit.yaml", "{only: full}", "{only: ful}", "mill",
         "exhibits/mill/exhibit.yaml:5: expected one of: table, full"},
        {"exhibits/mill/exhibit.yaml", "{link: dam}", "{link: dams}", "mill",
         "exhibits/mill/exhibit.yaml:8: flag 'dam' links to 'dams', which is on no table"},
        {"exhibits/mill/exhibit.yaml", "category: inside", "category: attic", "mill",
         "exhibits/mill/exhibit.yaml:12: location 'loft' has the category 'attic'"},
        {"exhibits/mill/exhibit.yaml", "rpm: -8", "rpm: 0", "mill",
         "exhibits/mill/exhibit.yaml:14: a part that spins needs an rpm other than 0"},
        {"exhibits/mill/exhibit.yaml", "  dam: {link: dam}\n", "", "mill",
         "exhibits/mill/en.yaml:8: the exhibit has no flag 'dam'"},
        {"exhibits/mill/en.yaml", "  dam: To the dam | The dam holds the water back.\n", "", "mill",
         "exhibits/mill/en.yaml:2: flag 'dam' (at "},
        {"exhibits/mill/cs.yaml", "  loft: Na půdě\n", "", "mill",
         "exhibits/mill/cs.yaml:9: location 'loft' (at "},
        {"exhibits/mill/en.yaml", "Sluice | The sluice", "Sluice, the sluice", "mill",
         "exhibits/mill/en.yaml:5: expected 'Label | Text'"},
        {"gallery.yaml", "[mill, forge]", "[mill]", "forge",
         "exhibits/forge/exhibit.yaml:1: 'forge' is on no table in gallery.yaml"},
        {"gallery.yaml", "default: dam", "default: mill", "dam",
         "gallery.yaml:7: the table 'hydro' does not list its default 'mill'"},
        {"gallery.yaml", "title: Table.Hydro", "title: Table.Hydrо", "dam",
         "gallery.yaml:6: the title 'Table.Hydrо' is not a text of every locale"},
        {"exhibits/forge/exhibit.yaml", "  tongs:\n", "", "forge",
         "exhibits/forge/exhibit.yaml:1: an exhibit needs at least 5 flags"},
        {"exhibits/mill/exhibit.yaml", "{link: forge}", "{link: mill}", "mill",
         "exhibits/mill/exhibit.yaml:7: flag 'forge' links to its own exhibit"},
        {"rooms/hall/room.yaml", "locations:", "flags:\n  door:\nlocations:", "hall",
         "rooms/hall/room.yaml:2: unknown key 'flags'"},
        {"exhibits/forge/exhibit.yaml", "door: {at: [0, 0, -5]}", "door: {at: [0, 0, -5, 1]}",
         "forge", "exhibits/forge/exhibit.yaml:8: expected a node's name, [x, y, z] or [x, z]"},
        {"exhibits/mill/exhibit.yaml", "at: pit_wheel", "at: pit_wheels", "mill",
         "exhibits/mill/exhibit.yaml:6: the model of 'mill' has no node 'pit_wheels'"},
        {"exhibits/mill/exhibit.yaml", "model: mill.glb\n", "", "mill",
         "exhibits/mill/exhibit.yaml:1: the modeller has no model 'mill'"},
        {"exhibits/mill/exhibit.yaml", "model: mill.glb", "model: mil.glb", "mill",
         "exhibits/mill/exhibit.yaml:1: there is no "},
        {"exhibits/mill/exhibit.yaml", "model: mill.glb", "model: mill.glb\nscript: mill", "mill",
         "exhibits/mill/exhibit.yaml:16: expected one of: wind_turbine, pwr_reactor_hall"},
        {"exhibits/mill/exhibit.yaml", "model: mill.glb", "model: mill.glb\nscript: wind_turbine",
         "mill", "exhibits/mill/en.yaml:1: the exhibit's script needs the robot's remark"},
        {"exhibits/mill/cs.yaml", "title: Vodní mlýn", "title: Vodní mlýn\nremark: Fouká.", "mill",
         "exhibits/mill/cs.yaml:2: the exhibit has no script to make a remark"},
        {"exhibits/mill/exhibit.yaml", "flags:\n  wheel:\n  race:",
         "script: pwr_reactor_hall\nflags:\n  wheel:\n  remark:", "mill",
         "exhibits/mill/exhibit.yaml:5: a flag cannot be called 'remark' in an exhibit with a "},
    };
    for (const MistakeCase& mistake : cases) {
        SCOPED_TRACE(mistake.expected);
        // Fresh sources for each case, so that one mistake can't hide or cause the next.
        const MuseumSources sources;
        sources.Replace(mistake.file, mistake.from, mistake.to);
        // Cooks just the exhibit concerned, so the error found is not that of another one.
        const auto [succeeded, log] = sources.Cook(mistake.only);
        EXPECT_FALSE(succeeded);
        // Messages give the full path, which differs from run to run, so it is put together here
        // from the sources' folder.
        EXPECT_NE(log.find("error: " + (sources.Source() / mistake.expected).string()),
                  std::string::npos)
            << log;
        // The name may be an exhibit's or a room's, so both places are checked.
        EXPECT_FALSE(exists(sources.Out() / "exhibits" / mistake.only / "plan.json"));
        EXPECT_FALSE(exists(sources.Out() / "rooms" / mistake.only / "plan.json"));
    }
}

// The cook adds a flag 'enter' to each table for the way into the full-size scene, so an exhibit's
// own flag of that name would clash with it.
TEST(ExhibitMistakes, AFlagCannotTakeTheTablesOwnId) {
    const MuseumSources sources;
    sources.Replace("exhibits/forge/exhibit.yaml", "  tongs:", "  enter:");
    const auto [succeeded, log] = sources.Cook("forge");
    EXPECT_FALSE(succeeded);
    EXPECT_NE(log.find("forge/exhibit.yaml:6: a flag cannot be called 'enter'"), std::string::npos)
        << log;
}

// Two faults in the same model file, one after the other: first a valid model without a floor,
// then a file that isn't a model. The second replaces the first, so they don't mix.
TEST(ExhibitMistakes, AModelNeedsAFloorAndAFileThatReads) {
    const MuseumSources sources;
    const std::filesystem::path mill = sources.Source() / "exhibits/mill/mill.glb";
    // The model is wholly in memory before its own file is overwritten.
    Modeller::WriteGlb(Modeller::ReadGlb(mill).Without(Modeller::Walkable), mill);
    const auto floorless = sources.Cook("mill");
    EXPECT_FALSE(floorless.succeeded);
    EXPECT_NE(floorless.log.find("mill/exhibit.yaml:1: the model of 'mill' has no walkable floor"),
              std::string::npos)
        << floorless.log;

    // The text starts with the four letters that open every GLB file, so a look at those alone
    // would accept it; the reader has to fail on what follows.
    sources.Write("exhibits/mill/mill.glb", "glTF but not really");
    const auto unreadable = sources.Cook("mill");
    EXPECT_FALSE(unreadable.succeeded);
    // The fault lies in a binary file, so the message names the exhibit's folder and no line.
    EXPECT_NE(unreadable.log.find("error: exhibits/mill: "), std::string::npos) << unreadable.log;
    EXPECT_FALSE(exists(sources.Out() / "exhibits/mill/plan.json"));
}

}  // namespace
}  // namespace Testing
