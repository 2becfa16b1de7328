/*
 * Finds a text resource by trying .txt and then .json, so the first hides a .json file of the same
 * name. A path for which PathInside gives nothing counts as a missing resource.
 */
#include "engine/assets/text_resource.h"

#include "engine/scene/world.h"
#include "engine/system/files.h"

namespace Engine {

std::optional<std::string> LoadTextResource(std::string_view path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const auto stem = PathInside(World::Current().Settings().contentFolder / "resources", path);
    if (!stem) return std::nullopt;
    for (const char* extension : {".txt", ".json"}) {
        std::optional<std::string> text = ReadFile(stem->string() + extension);
        if (!text) continue;
        if (text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
        return text;
    }
    return std::nullopt;
}

}  // namespace Engine
