#pragma once

#include "engine/ui/image.h"

namespace Game {

/// A panel's background in seven pieces, each of whose corners is round or square.
class CorneredBackground final : public Engine::Component {
public:
    Engine::SpritePtr rounderCornerSprite;
    Engine::Ref<Engine::Image> topLeft, topRight, bottomLeft, bottomRight;
    Engine::Ref<Engine::Image> left, right;  ///< The columns between the corners.
    Engine::Ref<Engine::Image> middle;       ///< The full height between the columns.

    /// The middle's colour; white while there is no middle.
    Engine::Color Color() const { return middle ? middle->GetColor() : Engine::Colors::White; }
    void SetColor(Engine::Color value);

    /// The size of a corner and the width of a column. Only setting it lays the pieces out.
    float Border() const { return border; }
    void SetBorder(float value);

    /// Whether each corner is round.
    bool TopLeft() const { return IsRound(topLeft); }
    bool TopRight() const { return IsRound(topRight); }
    bool BottomLeft() const { return IsRound(bottomLeft); }
    bool BottomRight() const { return IsRound(bottomRight); }
    void SetTopLeft(bool round) { SetRound(topLeft, round); }
    void SetTopRight(bool round) { SetRound(topRight, round); }
    void SetBottomLeft(bool round) { SetRound(bottomLeft, round); }
    void SetBottomRight(bool round) { SetRound(bottomRight, round); }

private:
    static bool IsRound(Engine::Ref<Engine::Image> corner) { return corner && corner->GetSprite(); }
    void SetRound(Engine::Ref<Engine::Image> corner, bool round) const;

    float border = 5;
};

}  // namespace Game
