/*
 * Furnishes a square hall with a railing, rack sockets and a door, all placed from the walls'
 * inner faces or the middle, and marks the whole as Surroundings.
 */
#include "modeller/machines/fuel_room.h"

#include "modeller/kit/extrusion.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/square_hall.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model FuelRoom(const FuelRoomShape& s) {
    constexpr int Sockets = 6;
    constexpr float SocketSpacing = 1.0f;
    Model room = SquareHall(
        {.half = s.half, .height = s.height, .frontFloor = s.frontFloor, .lampSpacing = 4});
    const float x = s.railingHalf;
    // The path runs from back to front, across and back again, which leaves the side toward +z
    // open.
    room += Railing({{-x, 0, s.railingBack},
                     {-x, 0, s.railingFront},
                     {x, 0, s.railingFront},
                     {x, 0, s.railingBack}});
    // Centres the row on x = 0: six sockets 1 m apart stand from -2.5 to 2.5.
    const float rack = s.half - 0.7f, first = -SocketSpacing * (Sockets - 1) / 2.0f;
    for (int i = 0; i < Sockets; ++i) {
        const float along = first + static_cast<float>(i) * SocketSpacing;
        room += Box({0.4f, 0.3f, 0.4f}, GreyPaint).At(along, 0, rack);
        room += Box({0.24f, 0.02f, 0.24f}, DarkSteel).At(along, 0.3f, rack);
    }
    room += Box({0.1f, 2.1f, 1.0f}, DarkPaint).At(-s.half + 0.05f, 0, -s.half * 0.6f);
    room += Box({0.08f, 0.04f, 0.12f}, Steel).At(-s.half + 0.13f, 1.0f, -s.half * 0.6f + 0.35f);
    return room.As(Surroundings);
}

}  // namespace Modeller
