/*
 * Forwards each getter and setter to one field of the renderer's resolution settings. The
 * component keeps no copy of its own, so what a getter returns is whatever the renderer holds at
 * that moment, even if other code changed it. Values are stored exactly as given.
 */
#include "game/core/render_controller.h"

#include "engine/render/renderer.h"
#include "engine/scene/find.h"

namespace Game {

using namespace Engine;

namespace {

// Returned by reference, so that a setter's assignment lands in the renderer's own settings; with
// a copy each write would be lost.
Resolution& Settings() { return Use<Renderer>().resolution; }

}  // namespace

RenderController* RenderController::Instance() { return FindCached<RenderController>(); }

float RenderController::EyeTextureResolutionScale() const { return Settings().eyeTextureScale; }
void RenderController::SetEyeTextureResolutionScale(float value) {
    Settings().eyeTextureScale = value;
}

float RenderController::RenderViewportScale() const { return Settings().viewportScale; }
void RenderController::SetRenderViewportScale(float value) { Settings().viewportScale = value; }

float RenderController::PlornRenderScale() const { return Settings().renderScale; }
void RenderController::SetPlornRenderScale(float value) { Settings().renderScale = value; }

bool RenderController::XrtDynamicResolutionEnabled() const { return Settings().dynamic; }
void RenderController::SetXrtDynamicResolutionEnabled(bool value) { Settings().dynamic = value; }

float RenderController::XrtMinDynamicResolutionScale() const { return Settings().minDynamicScale; }
void RenderController::SetXrtMinDynamicResolutionScale(float value) {
    Settings().minDynamicScale = value;
}

float RenderController::XrtMaxDynamicResolutionScale() const { return Settings().maxDynamicScale; }
void RenderController::SetXrtMaxDynamicResolutionScale(float value) {
    Settings().maxDynamicScale = value;
}

}  // namespace Game
