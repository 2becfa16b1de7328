/*
 * Searches anew on each call and stores nothing; later matches are visited but do not replace the
 * first.
 */
#include "game/gallery/gallery_tutorial_state.h"

#include "engine/scene/find.h"

namespace Game {

GalleryTutorialState* FindGalleryTutorial() {
    GalleryTutorialState* found = nullptr;
    Engine::ForEach<GalleryTutorialState>([&found](GalleryTutorialState& tutorial) {
        if (!found) found = &tutorial;
    });
    return found;
}

}  // namespace Game
