#pragma once

#include <map>
#include <set>

#include "cooker/exhibits/exhibit_source.h"
#include "scenes/gallery/gallery_plan.h"

namespace Cooker {

/// What an exhibit is checked against: the gallery's plan and the shared texts.
struct MuseumIndex {
    std::map<std::string, std::string> tableOfExhibit;  ///< From gallery.yaml.
    /// gallery.yaml in its order, with every exhibit that it lists.
    Scenes::GalleryPlan gallery;
    std::set<std::string> textKeys;                 ///< The keys of texts/ in every locale alike.
    std::map<std::string, std::string> enterLabel;  ///< By locale: the table's flag into a scene.

    /// Throws a Mistake where the sources are at fault.
    static MuseumIndex Read(const Path& source);

    /// Throws a Mistake for a link to no exhibit or to its own, a category without a text, and an
    /// exhibit that stands on no table.
    void Check(const ExhibitSource& exhibit) const;
};

/// The key of the text of the table's flag into an exhibit's full-size scene.
inline constexpr const char* EnterTextKey = "Flag.Enter";

}  // namespace Cooker
