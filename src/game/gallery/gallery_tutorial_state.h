#pragma once

namespace Game {

/// What the gallery asks of the robot's tour of the room, implemented by the tour's component. The
/// tables and menus find it among the loaded scenes and do without it where there is none.
class GalleryTutorialState {
public:
    /// The tour has not begun its first phase.
    virtual bool TutorialNotStarted() const = 0;
    /// The tour is in the phase in which the user tries the tables.
    virtual bool ExploringTables() const = 0;
    /// Ends the tour; one that is not running is not affected.
    virtual void CancelTutorial() = 0;

protected:
    ~GalleryTutorialState() = default;
};

/// The first in the loaded scenes, or null.
GalleryTutorialState* FindGalleryTutorial();

}  // namespace Game
