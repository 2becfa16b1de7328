/*
 * Turns an exhibit's plan into JSON and back. The macros pair each field with a key of the same
 * name, and Decode reads the file through them and then checks what the types alone cannot
 * express. Renaming a field therefore changes the file format, and plans already written must be
 * made again.
 */
#include "scenes/exhibits/exhibit_plan.h"

#include "engine/assets/json.h"
#include "engine/system/files.h"

// A vector is stored as an array, [x, y, z]. Reading throws if there are fewer than three numbers
// and ignores any after the third.
template <>
struct nlohmann::adl_serializer<Engine::Vec3> {
    static void to_json(json& to, Engine::Vec3 v) { to = {v.x, v.y, v.z}; }
    static void from_json(const json& from, Engine::Vec3& v) {
        v = {from.at(0).get<float>(), from.at(1).get<float>(), from.at(2).get<float>()};
    }
};

namespace Engine {
// The conversions must stand in the type's own namespace, where the JSON library looks them up.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bounds, min, max)
}  // namespace Engine

namespace Scenes {

// A name not in an enum's list is read as its first entry, without an error: an unknown kind
// becomes Spin and an unknown script None. In the structs, by contrast, every listed key must be
// present, so the defaults in the header do not fill gaps. Types that are held by others come
// before their holders.
NLOHMANN_JSON_SERIALIZE_ENUM(MotionPlan::Kind, {{MotionPlan::Kind::Spin, "spin"},
                                                {MotionPlan::Kind::Swing, "swing"},
                                                {MotionPlan::Kind::Slide, "slide"}})
NLOHMANN_JSON_SERIALIZE_ENUM(LevelScript, {{LevelScript::None, ""},
                                           {LevelScript::WindTurbine, "wind_turbine"},
                                           {LevelScript::PwrReactorHall, "pwr_reactor_hall"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SpotPlan, position, yaw)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ViewPlan, eye, target)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocationPlan, id, nameKey, categoryKey, picture, spot, view)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FlagPlan, id, anchor, label, textSize, sceneName, modelName,
                                   speechId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MotionPlan, node, kind, axis, amount, period, phase)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TablePlan, scale, offset, bounds, flags)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OrbitPlan, view, minDistance, maxDistance, minPitch, maxPitch)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ViewerFlagPlan, id, view, direction, length)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TourStopPlan, view, arrive, leave)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SubtitlePlan, key, start, duration)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ViewerPlan, fieldOfView, defaultView, flags, tour, subtitles)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ExhibitPlan, label, folder, titleKey, indoor, bounds,
                                   wholeBounds, model, tableModel, collisionModel, icon, navigation,
                                   categoryKeys, locations, robot, exit, motions, flags,
                                   levelScript, remarkSpeechId, table, viewer)

std::shared_ptr<ExhibitPlan> ExhibitPlan::Decode(const std::filesystem::path& file) {
    const std::optional<std::string> text = Engine::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    auto plan = std::make_shared<ExhibitPlan>();
    // Bounded in depth, so a damaged file cannot exhaust the stack.
    Engine::ParseJson(*text).get_to(*plan);
    // The first location is the start, so a plan without one is refused here.
    if (plan->locations.empty()) throw std::runtime_error("the plan has no start");
    // A period of 0 or less is refused, so code that moves the parts can divide by it.
    if (std::ranges::any_of(plan->motions, [](const auto& motion) { return motion.period <= 0; })) {
        throw std::runtime_error("a moving part has no period");
    }
    return plan;
}

std::string ExhibitPlan::Encode() const { return nlohmann::json(*this).dump(); }

}  // namespace Scenes
