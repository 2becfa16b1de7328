#pragma once

#include <string>
#include <vector>

#include "viewer/scene_json.h"

namespace Viewer {

/// The details of an activated flag, for the host page to show.
struct OpenFlagDetailJson {
    std::string title;    ///< The flag's label.
    std::string text;     ///< The flag's text.
    std::string sceneId;  ///< The scene that the flag leads to; empty for none.
    std::vector<FlagLink> links;
};

/// Where the host shows a flag's share links, in page pixels from the top left.
struct OpenShareLinksJson {
    float x = 0;
    float y = 0;
    std::vector<FlagLink> links;
};

/// One array in a record of its own.
template <typename T>
struct ArrayWrapper {
    explicit ArrayWrapper(std::vector<T> data) : data(std::move(data)) {}

    std::vector<T> data;
};

}  // namespace Viewer
