/*
 * Shows a picture by moving a container that holds two images side by side. Init decides which
 * image gets the old sprite and which the new, then starts the easing that Update follows frame by
 * frame. The last sprite is remembered between calls so that a slide has a picture to move out.
 */
#include "game/menus/locations_viewer_image.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/scene_location.h"

namespace Game {

using namespace Engine;
using Glidework::EasingType;

void LocationsViewerImage::Init(SceneLocation* sceneLocation,
                                AnimationDirection animationDirection) {
    // Otherwise a slide still under way would keep moving the container from the position set
    // below.
    animationEasing.Stop();
    if (!sceneLocation) {
        MoveContainer(0);
        if (leftImage) leftImage->SetSprite(nullptr);
        if (rightImage) rightImage->SetSprite(nullptr);
        if (container) container->GetObject().SetActive(false);
        return;
    }

    if (container) container->GetObject().SetActive(true);
    const SpritePtr& sprite = sceneLocation->LocationImage();
    switch (animationDirection) {
    case AnimationDirection::RightToLeft:
        // At 0 the left image is in view, at -width the right one. Going from 0 to -360, the
        // default width, brings the new picture in from the right.
        MoveContainer(0);
        if (leftImage) leftImage->SetSprite(lastSprite);
        if (rightImage) rightImage->SetSprite(sprite);
        animationEasing.Start(0, -width, SlideTime, EasingType::OutCubic);
        break;
    case AnimationDirection::LeftToRight:
        // Starts with the old picture in view on the right, so the swap of sprites does not show.
        MoveContainer(-width);
        if (leftImage) leftImage->SetSprite(sprite);
        if (rightImage) rightImage->SetSprite(lastSprite);
        animationEasing.Start(-width, 0, SlideTime, EasingType::OutCubic);
        break;
    case AnimationDirection::None:
        MoveContainer(0);
        if (leftImage) leftImage->SetSprite(sprite);
        break;
    }
    lastSprite = sprite;
}

void LocationsViewerImage::Update() {
    if (!animationEasing.Running()) return;
    MoveContainer(animationEasing.Update());
}

void LocationsViewerImage::MoveContainer(float x) {
    if (container) container->SetAnchoredPosition({x, 0});
}

}  // namespace Game
