/*
 * Turns an exhibit.yaml or room.yaml into an ExhibitSource and checks what can be judged from that
 * file alone. ReadExhibitSource loads the tree, limits the top-level keys, and hands each section
 * to its own reader, which limits the keys of its entries in turn. Sections that refer to others
 * come later: the viewer needs the flags, and the check of the locations that flags name needs
 * both lists. The first fault throws a Mistake at its line, so no half-read exhibit is returned.
 */
#include "cooker/exhibits/exhibit_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include <fmt/core.h>

namespace Cooker {
namespace {

constexpr float SecondsPerMinute = 60;

// Takes a node's name or coordinates. With `mayOmitHeight`, a list of two is x and z: [4, -2]
// becomes {4, 0, -2} with `onHighestFloor` set, where the 0 merely fills the place of the height.
// Whether a named node exists is not checked here.
PointSource ReadPoint(const Yaml& yaml, bool mayOmitHeight = false) {
    PointSource point{.place = yaml.place};
    if (yaml.kind == Yaml::Kind::Scalar) {
        point.node = yaml.Name();
    } else if (mayOmitHeight && yaml.kind == Yaml::Kind::List && yaml.children.size() == 2) {
        point.point = Engine::Vec3{yaml.children[0].Number(), 0, yaml.children[1].Number()};
        point.onHighestFloor = true;
    } else if (yaml.kind == Yaml::Kind::List && yaml.children.size() == 3) {
        point.point = yaml.Vector();
    } else {
        yaml.Fail(mayOmitHeight ? "expected a node's name, [x, y, z] or [x, z]"
                                : "expected a node's name or [x, y, z]");
    }
    return point;
}

// An absent key gives nullopt, but a key left blank reaches ReadPoint and fails there.
std::optional<PointSource> ReadOptionalPoint(const Yaml& yaml, std::string_view key) {
    const Yaml* member = yaml.Find(key);
    return member ? std::optional{ReadPoint(*member)} : std::nullopt;
}

// The flag's key in the map is its id, so ids cannot repeat: Convert has already refused a key
// given twice.
FlagSource ReadFlag(const Yaml& yaml) {
    FlagSource flag{.id = yaml.KeyAsName(), .place = yaml.place};
    if (flag.id == EnterFlagId) yaml.Fail("a flag cannot be called 'enter': the table has its own");
    yaml.Allow({"at", "link", "only", "from", "label", "table_label"});
    const Yaml* at = yaml.Find("at");
    // Without "at", the flag stands at the node that has its own name: a flag "hub" looks for a
    // node "hub".
    flag.at = at ? ReadPoint(*at) : PointSource{.node = flag.id, .place = yaml.place};
    if (const Yaml* link = yaml.Find("link")) flag.link = link->Name();
    if (const Yaml* only = yaml.Find("only")) {
        flag.scenes = only->Choice({"table", "full"}) == 0 ? FlagSource::Scenes::TableOnly
                                                           : FlagSource::Scenes::FullOnly;
    }
    // This checks the spelling alone. The locations are not read yet, so CheckLocationsNamed looks
    // the name up at the end.
    if (const Yaml* from = yaml.Find("from")) flag.from = from->Name();
    flag.label = ReadOptionalPoint(yaml, "label");
    // Unlike "label", this takes no node's name, just three coordinates.
    if (const Yaml* tableLabel = yaml.Find("table_label")) flag.tableLabel = tableLabel->Vector();
    return flag;
}

// Does not call Allow, because the viewer and its flags accept different keys beside these two;
// each caller has to do it.
ViewSource ReadView(const Yaml& yaml) {
    return {.at = ReadOptionalPoint(yaml, "at"),
            .look = ReadOptionalPoint(yaml, "look"),
            .place = yaml.place};
}

/// `[low, high]`, each checked against the limits.
std::pair<float, float> ReadRange(const Yaml& yaml, float lowest, float highest) {
    const auto& ends = yaml.children;
    if (yaml.kind != Yaml::Kind::List || ends.size() != 2) yaml.Fail("expected [low, high]");
    const float low = ends[0].Number();
    const float high = ends[1].Number();
    // The limits themselves are accepted, but equal ends are not: with limits 0 and 20000, [0,
    // 20000] passes and [10, 10] fails.
    if (low < lowest || high > highest || low >= high) {
        yaml.Fail(fmt::format("expected [low, high] with {} <= low < high <= {}", lowest, highest));
    }
    return {low, high};
}

// `flags` must already hold all the flags of the exhibit, since the views are matched to them by
// id. The ranges keep the defaults of ViewerSource when their keys are absent.
ViewerSource ReadViewer(const Yaml& yaml, const std::vector<FlagSource>& flags) {
    constexpr float SteepestPitch = 89;
    constexpr float FarthestDistance = 20000;
    // A label's line, in hundreds of canvas units: long enough to show, short of the screen.
    constexpr float ShortestLine = 0.4f;
    constexpr float LongestLine = 5;
    yaml.Allow({"at", "look", "distance", "pitch", "flags"});
    ViewerSource viewer{.defaultView = ReadView(yaml), .place = yaml.place};
    if (const Yaml* distance = yaml.Find("distance")) {
        std::tie(viewer.minDistance, viewer.maxDistance) =
            ReadRange(*distance, 0, FarthestDistance);
    }
    if (const Yaml* pitch = yaml.Find("pitch")) {
        std::tie(viewer.minPitch, viewer.maxPitch) =
            ReadRange(*pitch, -SteepestPitch, SteepestPitch);
    }
    if (const Yaml* views = yaml.Find("flags")) {
        for (const Yaml& view : views->Members()) {
            const std::string id = view.KeyAsName();
            const auto flag = std::ranges::find(flags, id, &FlagSource::id);
            // A view for an unknown flag, or for one that is not shown at full size, would have
            // nothing to apply to, so it is refused at its own line.
            if (flag == flags.end() || !flag->AtFullSize()) {
                view.Fail(fmt::format("'{}' is not one of the flags at full size", id));
            }
            view.Allow({"at", "look", "direction", "length"});
            ViewSource flagView = ReadView(view);
            if (const Yaml* direction = view.Find("direction")) {
                // The direction is stored as the index of the word, so "bottom_right" is 2.
                // Reordering the words would change the meaning of the stored number.
                flagView.direction =
                    direction->Choice({"top_right", "top_left", "bottom_right", "bottom_left"});
            }
            if (const Yaml* length = view.Find("length")) {
                flagView.length = length->Number();
                // Both ends are allowed. A written 0.4 is read as a float and so equals
                // ShortestLine exactly.
                if (*flagView.length < ShortestLine || *flagView.length > LongestLine) {
                    length->Fail(
                        fmt::format("expected a length from {} to {}", ShortestLine, LongestLine));
                }
            }
            viewer.flags.emplace_back(id, std::move(flagView));
        }
    }
    return viewer;
}

// "at" is required, as operator[] throws when it is missing, and it is the one point here that may
// leave out its height. Without a "category" the location goes under "viewpoints".
LocationSource ReadLocation(const Yaml& yaml) {
    LocationSource location{.id = yaml.KeyAsName(), .category = "viewpoints", .place = yaml.place};
    yaml.Allow({"at", "look", "category"});
    location.at = ReadPoint(yaml["at"], true);
    location.look = ReadOptionalPoint(yaml, "look");
    if (const Yaml* category = yaml.Find("category")) location.category = category->Name();
    return location;
}

// The axis is returned as written, not scaled to length 1: [0, 2, 0] stays so, while "y" gives {0,
// 1, 0}.
Engine::Vec3 ReadAxis(const Yaml& yaml) {
    if (yaml.kind == Yaml::Kind::Scalar) {
        constexpr std::array<Engine::Vec3, 3> Axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        return Axes.at(static_cast<std::size_t>(yaml.Choice({"x", "y", "z"})));
    }
    const Engine::Vec3 axis = yaml.Vector();
    // A zero vector has no direction to turn about or slide along.
    if (axis == Engine::Vec3{0}) yaml.Fail("an axis cannot be [0, 0, 0]");
    return axis;
}

// Reads one moving part, whose key is the name of the node that moves. Each kind has its own list
// of allowed keys, so "rpm" on a part that swings is refused and not ignored.
MotionSource ReadMotion(const Yaml& yaml) {
    MotionSource motion{.node = yaml.KeyAsName(), .place = yaml.place};
    constexpr std::array<std::string_view, 3> Kinds{"spin", "swing", "slide"};
    const auto given = std::ranges::count_if(
        Kinds, [&](std::string_view kind) { return yaml.Find(kind) != nullptr; });
    // Both none and more than one are refused, so the branches below can test the kinds in turn
    // and the last can take "slide" for granted.
    if (given != 1) yaml.Fail("a moving part needs one of: spin, swing, slide");
    // This branch sets no kind and relies on the one that a new MotionSource starts with.
    if (const Yaml* spin = yaml.Find("spin")) {
        yaml.Allow({"spin", "rpm", "phase", "lag"});
        motion.axis = ReadAxis(*spin);
        motion.amount = yaml["rpm"].Number();
        // Must come before the division below.
        if (motion.amount == 0) yaml["rpm"].Fail("a part that spins needs an rpm other than 0");
        // The amount keeps its sign while the period drops it: an rpm of -15 gives an amount of
        // -15 and a period of 4 seconds.
        motion.period = SecondsPerMinute / std::abs(motion.amount);
    } else if (const Yaml* swing = yaml.Find("swing")) {
        yaml.Allow({"swing", "degrees", "period", "phase", "lag"});
        motion.kind = MotionSource::Kind::Swing;
        motion.axis = ReadAxis(*swing);
        motion.amount = yaml["degrees"].Positive();
        motion.period = yaml["period"].Positive();
    } else {
        yaml.Allow({"slide", "metres", "period", "phase", "lag"});
        motion.kind = MotionSource::Kind::Slide;
        motion.axis = ReadAxis(yaml["slide"]);
        motion.amount = yaml["metres"].Positive();
        motion.period = yaml["period"].Positive();
    }
    motion.phase = yaml.NumberOr("phase", 0);
    // An absent phase is 0 and passes, so yaml["phase"] is sure to exist when this fails. The same
    // holds for the lag below.
    if (motion.phase < 0 || motion.phase > 1) yaml["phase"].Fail("a phase is from 0 to 1");
    motion.lag = yaml.NumberOr("lag", 0);
    if (motion.lag < 0) yaml["lag"].Fail("a lag cannot be below 0");
    return motion;
}

// Needs both the flags and the locations, so it runs after all sections are read. A flag with an
// empty `from` names no location and is skipped.
void CheckLocationsNamed(const ExhibitSource& exhibit) {
    for (const FlagSource& flag : exhibit.flags) {
        if (flag.from.empty()) continue;
        if (std::ranges::find(exhibit.locations, flag.from, &LocationSource::id) ==
            exhibit.locations.end()) {
            throw Mistake{flag.place, fmt::format("flag '{}' is placed from '{}', which is not "
                                                  "one of the locations",
                                                  flag.id, flag.from)};
        }
    }
}

// Called just for an exhibit with a script; without one, a flag may have this name.
void CheckRemarkNameFree(const ExhibitSource& exhibit) {
    const auto taken = std::ranges::find(exhibit.flags, RemarkName, &FlagSource::id);
    if (taken != exhibit.flags.end()) {
        throw Mistake{taken->place, fmt::format("a flag cannot be called '{}' in an exhibit with a "
                                                "script: the robot's remark has that name",
                                                RemarkName)};
    }
}

}  // namespace

// An empty file loads as a value of Kind::Nothing, which passes Allow and then fails at the
// missing "locations".
ExhibitSource ReadExhibitSource(const Path& file, const std::string& label, bool room) {
    const Yaml yaml = Yaml::Load(file);
    ExhibitSource exhibit{.label = label, .room = room, .place = {file}};
    // A room cannot have flags, a viewer or a script. Allow rejects those keys here, so the shared
    // code below finds none of them and leaves their fields at the defaults.
    if (room) {
        yaml.Allow({"model", "lighting", "locations", "moving", "robot", "exit", "view"});
    } else {
        yaml.Allow({"model", "lighting", "flags", "locations", "moving", "robot", "exit", "view",
                    "viewer", "script"});
    }
    if (const Yaml* model = yaml.Find("model")) {
        exhibit.model = model->Text();
        // ExhibitModel joins this name to the exhibit's folder, so a "/" that would lead elsewhere
        // is refused.
        if (exhibit.model.find('/') != std::string::npos || !exhibit.model.ends_with(".glb")) {
            model->Fail("expected the name of a .glb file in this folder");
        }
    }
    if (const Yaml* lighting = yaml.Find("lighting")) {
        exhibit.indoor = lighting->Choice({"outdoor", "indoor"}) == 1;
    }
    if (const Yaml* flags = yaml.Find("flags")) {
        for (const Yaml& flag : flags->Members()) exhibit.flags.push_back(ReadFlag(flag));
    }
    // The key itself is required. Left blank it counts as an empty list of members and fails at
    // the count further down.
    for (const Yaml& location : yaml["locations"].Members()) {
        exhibit.locations.push_back(ReadLocation(location));
    }
    if (const Yaml* moving = yaml.Find("moving")) {
        for (const Yaml& motion : moving->Members()) exhibit.motions.push_back(ReadMotion(motion));
    }
    exhibit.robot = ReadOptionalPoint(yaml, "robot");
    exhibit.exit = ReadOptionalPoint(yaml, "exit");
    if (const Yaml* view = yaml.Find("view")) {
        view->Allow({"yaw", "pitch"});
        if (const Yaml* yaw = view->Find("yaw")) exhibit.viewYaw = yaw->Number();
        if (const Yaml* pitch = view->Find("pitch")) exhibit.viewPitch = pitch->Number();
    }

    if (const Yaml* viewer = yaml.Find("viewer"))
        exhibit.viewer = ReadViewer(*viewer, exhibit.flags);

    // If "flags" is absent there is no line to point to, and yaml["flags"] would throw its own
    // message, so the fault is reported on the file's top value.
    if (!room && exhibit.flags.size() < FewestFlags) {
        (yaml.Find("flags") ? yaml["flags"] : yaml)
            .Fail(fmt::format("an exhibit needs at least {} flags", FewestFlags));
    }
    // A room gets by with one location, an exhibit needs FewestExhibitLocations.
    const std::size_t fewestLocations = room ? 1 : FewestExhibitLocations;
    if (exhibit.locations.size() < fewestLocations) {
        yaml["locations"].Fail(fmt::format("{} needs at least {} locations",
                                           room ? "a room" : "an exhibit", fewestLocations));
    }
    if (const Yaml* script = yaml.Find("script")) {
        // Choice lets just these two words through, so an index other than 0 has to be the second.
        // A third script needs a new branch here as well as a new word.
        exhibit.script = script->Choice({"wind_turbine", "pwr_reactor_hall"}) == 0
                             ? Scenes::LevelScript::WindTurbine
                             : Scenes::LevelScript::PwrReactorHall;
        CheckRemarkNameFree(exhibit);
    }
    CheckLocationsNamed(exhibit);
    return exhibit;
}

}  // namespace Cooker
