#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cooker/core/files.h"
#include "cooker/core/yaml.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// A place that an author names: a node of the model, or a point in Orvanta's space.
struct PointSource {
    std::string node;                   ///< Empty when the point is given as numbers.
    std::optional<Engine::Vec3> point;  ///< For `[x, z]`, y is 0 and `onHighestFloor` is set.
    bool onHighestFloor = false;
    Place place;
};

struct FlagSource {
    enum class Scenes { Both, TableOnly, FullOnly };

    std::string id;
    PointSource at;
    std::string link;  ///< An exhibit's label; empty for a flag that only speaks.
    Scenes scenes = Scenes::Both;
    std::string from;  ///< A location's id; empty to let the cooker choose.
    std::optional<PointSource> label;
    std::optional<Engine::Vec3> tableLabel;
    Place place;

    bool OnTable() const { return scenes != Scenes::FullOnly; }
    bool AtFullSize() const { return scenes != Scenes::TableOnly; }
};

struct LocationSource {
    std::string id;
    PointSource at;
    std::optional<PointSource> look;  ///< None for the middle of the exhibit.
    std::string category;
    Place place;
};

struct MotionSource {
    enum class Kind { Spin, Swing, Slide };

    std::string node;
    Kind kind = Kind::Spin;
    Engine::Vec3 axis{0, 1, 0};
    float amount = 0;  ///< Spin: rpm, negative for the other way. Swing: degrees. Slide: metres.
    float period = 0;  ///< Seconds; a spin's follows from its rpm.
    float phase = 0;
    float lag = 0;  ///< Of a period, for each further node `NODE_2`, `NODE_3` ...
    Place place;
};

/// A view of the mouse and touch viewer: where its camera stands and what it looks at. What is
/// left out the cooker chooses.
struct ViewSource {
    std::optional<PointSource> at;
    std::optional<PointSource> look;
    /// A flag's label: 0 top right, 1 top left, 2 bottom right, 3 bottom left; and its line's
    /// length in hundreds of canvas units.
    std::optional<int> direction;
    std::optional<float> length;
    Place place;
};

/// The `viewer:` section: the default view with its orbit's limits, and the flags' views.
struct ViewerSource {
    ViewSource defaultView;
    std::optional<float> minDistance;  ///< Metres from the point looked at.
    std::optional<float> maxDistance;
    std::optional<float> minPitch;  ///< Degrees; positive looks down.
    std::optional<float> maxPitch;
    std::vector<std::pair<std::string, ViewSource>> flags;  ///< By flag id.
    Place place;
};

/// What an author wrote in an exhibit's exhibit.yaml or a room's room.yaml, checked for form.
/// Whether its nodes exist is for the model to say.
struct ExhibitSource {
    std::string label;
    bool room = false;
    std::string model;  ///< A file in the folder; empty for the modeller's model of the label.
    bool indoor = false;
    std::vector<FlagSource> flags;          ///< In the tour's order.
    std::vector<LocationSource> locations;  ///< The first is the start.
    std::vector<MotionSource> motions;
    std::optional<PointSource> robot;
    std::optional<PointSource> exit;
    std::optional<float> viewYaw;
    std::optional<float> viewPitch;
    ViewerSource viewer;
    /// A script of the plant's own; one that makes a remark needs its text in every locale.
    Scenes::LevelScript script = Scenes::LevelScript::None;
    Place place;  ///< Of the file.
};

/// The id of the flag that every table model has into its own full-size scene. An author's flag
/// cannot take it.
inline constexpr const char* EnterFlagId = "enter";

/// The name of the robot's remark among the exhibit's clips. No flag can take it while the
/// exhibit has a script.
inline constexpr const char* RemarkName = "remark";

/// The fewest flags of an exhibit, and locations of an exhibit and of a room.
inline constexpr std::size_t FewestFlags = 5;
inline constexpr std::size_t FewestExhibitLocations = 3;

/// Reads `file` for the exhibit or room `label`. Throws a Mistake at the first fault.
ExhibitSource ReadExhibitSource(const Path& file, const std::string& label, bool room);

}  // namespace Cooker
