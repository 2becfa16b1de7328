#include "scenes/viewer/viewer_scene.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "scenes/exhibits/exhibit_lighting.h"
#include "scenes/viewer/viewer_animations.h"
#include "scenes/viewer/viewer_subtitles.h"
#include "viewer/camera/animated_camera_control.h"
#include "viewer/camera/camera_target.h"
#include "viewer/camera/free_camera_control.h"
#include "viewer/camera/free_camera_setup.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/flags/flag_point.h"
#include "viewer/scene_data.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Metres that a flag's point stands off the first surface of the collision on the line from its
/// view to its anchor, so that neither the surface that it is anchored on nor a housing around its
/// part, one collider with the rest of the model, hides it from there.
constexpr float FlagLift = 0.3f;

void AddModel(Object& root, const ViewerFiles& files) {
    Object& model = root.AddChild(files.plan->label);
    files.model->Place(model);
    if (files.plan->indoor) KeepHallShadeless(model);
}

Viewer::CameraTarget& AddCameraTarget(Object& parent, std::string name, const OrbitPlan& orbit) {
    Object& marker = parent.AddChild(std::move(name));
    marker.SetPosition(orbit.view.target);
    auto& target = marker.AddComponent<Viewer::CameraTarget>();
    target.minDistance = orbit.minDistance;
    target.maxDistance = orbit.maxDistance;
    target.minVerticalLimit = orbit.minPitch;
    target.maxVerticalLimit = orbit.maxPitch;
    Object& from = marker.AddChild("Camera Position");
    from.SetPosition(orbit.view.eye);
    target.cameraPosition = from;
    return target;
}

/// Where a flag's point stands: on the line from its view to its anchor, so that from its view it
/// lies over its part on the screen, but just before the collision that the line meets first.
Vec3 FlagPointPlace(Vec3 eye, Vec3 anchor, const CollisionMesh& collision) {
    const float length = glm::distance(eye, anchor);
    if (length <= 0) return anchor;
    const Vec3 forward = (anchor - eye) / length;
    const auto hit = collision.Cast(Mat4{1}, {.ray = {eye, forward}, .maxDistance = length});
    const float reach = hit ? std::min(hit->distance, length) : length;
    return eye + forward * std::max(reach - FlagLift, reach / 2);
}

void AddFlagPoints(Object& root, const ExhibitPlan& plan, const CollisionMesh& collision,
                   Object& targets) {
    Object& points = root.AddChild("Flag Points");
    for (std::size_t i = 0; i < plan.viewer.flags.size(); ++i) {
        const ViewerFlagPlan& flag = plan.viewer.flags[i];
        Object& object = points.AddChild(flag.id);
        object.SetPosition(FlagPointPlace(flag.view.view.eye, plan.flags[i].anchor, collision));
        auto& point = object.AddComponent<Viewer::FlagPoint>();
        point.flagId = flag.id;
        point.direction = static_cast<Viewer::FlagDirection>(flag.direction);
        point.length = flag.length;
        point.cameraTarget = AddCameraTarget(targets, flag.id, flag.view);
    }
}

/// Stands at the default view until the host bridge sets it up; then the user orbits it, and it
/// flies from view to view. What hides flags also stops it.
void AddCamera(Object& root, const ViewerPlan& viewer, const Viewer::CameraTarget& defaultView) {
    Object& object = root.AddChild("Scene Camera");
    const ViewPlan& view = viewer.defaultView.view;
    object.SetWorldPose({view.eye, LookRotation(view.target - view.eye)});
    auto& setup = object.AddComponent<Viewer::FreeCameraSetup>();
    setup.cameraTarget = defaultView.Target();
    setup.cameraPosition = defaultView.CameraPosition();
    object.AddComponent<Camera>().fieldOfView = viewer.fieldOfView;
    object.AddComponent<AudioListener>();
    object.AddComponent<Viewer::FreeCameraControl>().collisionLayerMask =
        LayerMask::Of({ColliderModelLayer});
    object.AddComponent<Viewer::AnimatedCameraControl>();
    object.AddComponent<Viewer::SceneCamera>();
}

}  // namespace

void BuildViewerScene(Object& root, const ViewerFiles& files) {
    const ExhibitPlan& plan = *files.plan;
    AddExhibitLighting(root, plan);
    AddModel(root, files);

    Object& solid = root.AddChild("Collision");
    solid.SetLayer(Layer::Named(ColliderModelLayer));
    solid.AddComponent<MeshCollider>().mesh = files.collision;

    root.AddChild("Scene Data").AddComponent<Viewer::SceneData>();
    Object& targets = root.AddChild("Camera Targets");
    Viewer::CameraTarget& defaultView =
        AddCameraTarget(targets, "Default", plan.viewer.defaultView);
    defaultView.sceneDefault = true;
    AddFlagPoints(root, plan, *files.collision, targets);
    AddCamera(root, plan.viewer, defaultView);
    AddViewerAnimations(root, *root.FindChild(plan.label), plan);
    AddViewerSubtitles(root);
    AddViewerFlags(root, files.flagPictures);
}

}  // namespace Scenes
