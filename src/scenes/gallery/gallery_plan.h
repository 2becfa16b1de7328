#pragma once

#include <string>
#include <vector>

namespace Scenes {

/// One table of the gallery, as the cooker found it: resources/gallery.json.
struct GalleryTablePlan {
    std::string id;        ///< Also its menu's id in the gallery's memory.
    std::string titleKey;  ///< A key of the string tables.
    std::string defaultExhibit;
    std::vector<std::string> exhibits;  ///< The cooked ones, in their menu's order.
};

struct GalleryPlan {
    std::vector<GalleryTablePlan> tables;  ///< In the gallery's order.

    /// From the cooked content. Missing or malformed, it logs an error and has no tables.
    static GalleryPlan Load();
    std::string Encode() const;
};

}  // namespace Scenes
