#pragma once

#include "engine/scene/object.h"
#include "viewer/scene_json.h"

namespace Viewer {

class FlagPoint;

/// One of a flag's two views, the circle or the label, as the flag drives it.
class IFlagContent {
public:
    /// `flagJson` may be null, for a flag without a record.
    virtual void Init(FlagPoint& flagPoint, const FlagJson* flagJson) = 0;
    /// In flag units: 0 collapsed, the point's length full.
    virtual void SetNormalizedHeight(float height) = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// The view's object, which the flag switches on and off.
    virtual Engine::Object& GameObject() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    ~IFlagContent() = default;
};

}  // namespace Viewer
