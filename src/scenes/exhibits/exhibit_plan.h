#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/geometry.h"
#include "engine/math/pose.h"

namespace Scenes {

/// A place to stand.
struct SpotPlan {
    Engine::Vec3 position{0};  ///< On the floor.
    float yaw = 0;
};

struct ViewPlan {
    Engine::Vec3 eye{0};
    Engine::Vec3 target{0};
};

struct LocationPlan {
    std::string id;
    std::string nameKey;
    std::string categoryKey;
    std::string picture;  ///< An address.
    SpotPlan spot;
    ViewPlan view;  ///< What the picture shows.
};

/// A flag in a headset scene. It leads to a scene, or to a table's model, or only speaks.
struct FlagPlan {
    /// The room that a label is given, in units of its `textSize`.
    static constexpr float LabelHeight = 1.8f;
    static constexpr float LetterWidth = 0.56f;
    static constexpr float PaddingWidth = 1;
    static constexpr float IconWidth = 1.7f;

    std::string id;  ///< Finds its label in the scene's data.
    Engine::Vec3 anchor{0};
    Engine::Vec3 label{0};  ///< The middle of the label's lower edge.
    float textSize = 0;     ///< The font size in metres.
    std::string sceneName;
    std::string modelName;
    std::string speechId;  ///< Group and name, joined by a dot; empty for a silent flag.
};

/// How a node of the model moves. A copy of the model may lack the node, or hold nothing in it.
struct MotionPlan {
    enum class Kind { Spin, Swing, Slide };

    std::string node;
    Kind kind = Kind::Spin;
    Engine::Vec3 axis = Engine::Axis::Up;  ///< Unit length, in the node's own space.
    float amount = 0;  ///< Spin: 360 or -360. Swing and slide: degrees or metres to either side.
    float period = 1;  ///< Seconds.
    float phase = 0;   ///< The part of a period that it is ahead.
};

/// The copy on a gallery table. The table's space has its origin in the middle of the top, and the
/// visitor stands on its -z side.
struct TablePlan {
    float scale = 1;              ///< For table.glb, which is in true metres.
    Engine::Vec3 offset{0};       ///< Where table.glb's origin goes.
    Engine::Bounds bounds;        ///< Of the placed model.
    std::vector<FlagPlan> flags;  ///< In the table's space.
};

/// A view of the viewer's camera, with the limits of its orbit about the point looked at.
struct OrbitPlan {
    ViewPlan view;
    float minDistance = 0;  ///< Metres from the point looked at; 0 is no limit.
    float maxDistance = 0;
    float minPitch = -70;  ///< Degrees; positive looks down.
    float maxPitch = 70;
};

struct ViewerFlagPlan {
    std::string id;
    OrbitPlan view;
    /// 0 top right, 1 top left, 2 bottom right, 3 bottom left.
    int direction = 0;
    float length = 1;  ///< In hundreds of canvas units.
};

/// The tour's camera rests at a stop from `arrive` to `leave`, and flies between stops.
struct TourStopPlan {
    ViewPlan view;
    float arrive = 0;
    float leave = 0;
};

struct SubtitlePlan {
    std::string key;
    float start = 0;
    float duration = 0;
};

/// The mouse and touch viewer's scene, planned for a model whose surroundings are switched off.
struct ViewerPlan {
    static constexpr float UsualFieldOfView = 45;  ///< Vertical, degrees.
    static constexpr const char* TourId = "tour";  ///< The animation's id in the scene's data.

    /// The camera's; wider than usual only where a hall leaves too little room to frame the
    /// exhibit from afar.
    float fieldOfView = UsualFieldOfView;
    OrbitPlan defaultView;
    std::vector<ViewerFlagPlan> flags;  ///< In the order of the flags at full size.
    std::vector<TourStopPlan> tour;     ///< Starts at 0 s; starts and ends at the default view.
    std::vector<SubtitlePlan> subtitles;
};

/// The script of a plant's own that its scene carries.
enum class LevelScript { None, WindTurbine, PwrReactorHall };

/// All that the cooker has worked out about an exhibit or a room: plan.json in exhibits/LABEL or
/// rooms/LABEL, beside its models. Places are in the full-size model's space unless said otherwise.
/// A room has no flags, table or viewer.
struct ExhibitPlan final : Engine::Asset {
    std::string label;
    std::string folder;  ///< The address of its files, ending in "/".
    std::string titleKey;
    bool indoor = false;
    Engine::Bounds bounds;       ///< Without the surroundings.
    Engine::Bounds wholeBounds;  ///< With them.

    // Addresses of the models and the icon; a room has no table copy and no icon.
    std::string model;           ///< At full size, in true metres.
    std::string tableModel;      ///< In true metres too; see `table` for where it goes.
    std::string collisionModel;  ///< What stops rays and visitors; its node "walkable" is floor.
    std::string icon;            ///< A transparent picture of the table copy.
    std::string navigation;      ///< The navigation mesh, baked from the collision copy.

    std::vector<std::string> categoryKeys;
    std::vector<LocationPlan> locations;  ///< Never empty; the first is the start.
    SpotPlan robot;
    SpotPlan exit;  ///< For the teleport target that leads back to the gallery.

    std::vector<MotionPlan> motions;
    std::vector<FlagPlan> flags;
    LevelScript levelScript = LevelScript::None;
    std::string remarkSpeechId;  ///< The robot's remark for the script, as a flag's; or empty.
    TablePlan table;
    ViewerPlan viewer;

    static std::shared_ptr<ExhibitPlan> Decode(const std::filesystem::path& file);
    std::string Encode() const;
};

/// The label of an exhibit's table scene.
inline std::string TableSceneLabel(const std::string& label) { return label + "_small"; }

/// The string-table key of an exhibit's or a room's title.
inline std::string TitleKey(const std::string& label) { return "Exhibit." + label; }

}  // namespace Scenes
