#pragma once

#include "engine/ui/image.h"
#include "viewer/flags/flag_point.h"
#include "viewer/scene_json.h"

namespace Viewer {

/// The line of a label flag, on an image, from the point to the flag's title.
class FlagLine final : public Engine::Component {
public:
    /// Lays the line out in the point's direction at its full height.
    void Init(const FlagPoint& flagPoint, const FlagJson* flagJson);
    /// Canvas units; the width stays.
    void SetHeight(float height);

    Engine::Color Color() const;
    void SetColor(Engine::Color value);

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Viewer
