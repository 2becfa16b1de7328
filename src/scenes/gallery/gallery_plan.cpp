/*
 * Reads the gallery's table list from a JSON resource and writes it back in the same shape, an
 * object with a `tables` array.
 */
#include "scenes/gallery/gallery_plan.h"

#include "engine/assets/json.h"
#include "engine/assets/text_resource.h"
#include "engine/system/log.h"

namespace Scenes {

// Each listed key must be present when reading: a missing one throws, which Load catches.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GalleryTablePlan, id, titleKey, defaultExhibit, exhibits)

namespace {

constexpr const char* Resource = "gallery";

}  // namespace

GalleryPlan GalleryPlan::Load() {
    const auto text = Engine::LoadTextResource(Resource);
    if (!text) {
        Engine::Log::Error("GalleryPlan.Load: the content has no resources/{}.json", Resource);
        return {};
    }
    try {
        GalleryPlan plan;
        Engine::ParseJson(*text).at("tables").get_to(plan.tables);
        return plan;
    } catch (const std::exception& error) {
        Engine::Log::Error("GalleryPlan.Load: resources/{}.json cannot be read: {}", Resource,
                           error.what());
        // A fresh plan, so that tables read before the error are dropped.
        return {};
    }
}

std::string GalleryPlan::Encode() const { return Engine::Json{{"tables", tables}}.dump(2); }

}  // namespace Scenes
