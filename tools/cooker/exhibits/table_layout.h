#pragma once

#include "cooker/exhibits/exhibit_texts.h"
#include "cooker/exhibits/museum_index.h"
#include "modeller/model/model.h"
#include "modeller/picture/ray_scene.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// The gallery table, in the table's space: its top is `TopWidth` along x and `TopDepth` along z,
/// and a visitor stands `VisitorFromEdge` from its -z edge with eyes `EyesAboveTop` over it. The
/// runtime moves the top up and down with the visitor, so all stays relative to it.
struct GalleryTable {
    static constexpr float TopWidth = 1.2f;
    static constexpr float TopDepth = 0.8f;
    /// Where the gallery's spot in front of each table is.
    static constexpr float VisitorFromEdge = 1.0f;
    static constexpr float EyesAboveTop = 0.8f;
    /// What a model may fill of it: the top less a margin, and no taller than this.
    static constexpr float FootprintWidth = 1.1f;
    static constexpr float FootprintDepth = 0.7f;
    static constexpr float MostHeight = 0.8f;

    static constexpr Engine::Vec3 Eyes{0, EyesAboveTop, -(TopDepth / 2 + VisitorFromEdge)};
};

/// Fits the table's copy (the model without surroundings and detail) inside the footprint,
/// standing on the middle of the top, and lays out the table's flags: anchored at `table_NODE`
/// where the model has it, else where the full-size flag is, and left off when that is out in
/// the surroundings. Their labels stand above and around the model, clear of it (and of what its
/// moving parts sweep through) and of each other as seen from the visitor, who reads their text at
/// 0.75 degrees or more; `table_label` fixes one. The flag into the full-size scene stands above
/// the middle of the model's front. Throws a Mistake at the exhibit's file when nothing is left for
/// the table.
void LayOutTable(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                 const std::vector<ExhibitTexts>& texts, const MuseumIndex& museum,
                 const Modeller::Model& model, const Modeller::RayScene& solids);

}  // namespace Cooker
