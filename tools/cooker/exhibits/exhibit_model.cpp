/*
 * Obtains a model from a .glb file or from the modeller's registry, then applies the same floor
 * check to both.
 */
#include "cooker/exhibits/exhibit_model.h"

#include <algorithm>

#include <fmt/core.h>

#include "modeller/model/registry.h"
#include "modeller/process/glb.h"

namespace Cooker {

namespace {

// A file named in the source wins over a registered model of the same label. If that file is
// missing, this throws instead of falling back to the registry, so a misspelt name cannot bring up
// a different model.
Modeller::Model ReadOrBuild(const Path& folder, const ExhibitSource& exhibit) {
    if (!exhibit.model.empty()) {
        const Path file = folder / exhibit.model;
        if (!exists(file)) throw Mistake{exhibit.place, "there is no " + file.string()};
        return Modeller::ReadGlb(file);
    }
    if (std::optional<Modeller::Model> built = Modeller::Build(exhibit.label)) {
        return std::move(*built);
    }
    throw Mistake{exhibit.place,
                  fmt::format("the modeller has no model '{}': register one, or put a .glb in "
                              "this folder and name it with 'model:'",
                              exhibit.label)};
}

}  // namespace

Modeller::Model ExhibitModel(const Path& folder, const ExhibitSource& exhibit) {
    Modeller::Model model = ReadOrBuild(folder, exhibit);
    // Visitors and the robot need somewhere to stand.
    if (std::ranges::none_of(model.meshes, [](const auto& mesh) {
            return mesh.Has(Modeller::Walkable) && mesh.TriangleCount() > 0;
        })) {
        throw Mistake{exhibit.place,
                      fmt::format("the model of '{}' has no walkable floor", exhibit.label)};
    }
    return model;
}

}  // namespace Cooker
