/*
 * Writes a record as one line of text, with its keywords in stored order.
 */
#include "game/devel/shader_variant_record.h"

#include <fmt/format.h>

namespace Game {

std::string ShaderVariantRecord::ToString() const {
    if (Keywords.empty()) return ShaderName + " | <no keywords>";
    return ShaderName + " | " + fmt::format("{}", fmt::join(Keywords, " "));
}

}  // namespace Game
