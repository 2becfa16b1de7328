#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A tokamak of the size that is meant to make more fusion power than it takes: a D-shaped
/// plasma in its vacuum vessel, lined with blanket and divertor, inside the toroidal field coils,
/// with the poloidal field coils outside them and the central solenoid in the middle. Metres.
struct TokamakShape {
    float majorRadius = 6.2f;  ///< Of the plasma's centre.
    float minorRadius = 2.0f;
    float elongation = 1.7f;      ///< The plasma's height over its width.
    float triangularity = 0.33f;  ///< How far its top and bottom lean in: the D.
    int toroidalCoils = 18;
    float firstCoilYaw = 0;  ///< Degrees; 0 is +z, 90 is +x.
    int ports = 9;           ///< Equatorial ports, each between two coils.
    // How finely it is drawn: faces round the axis, points round a section and round a coil.
    int around = 72;
    int sectionSteps = 64;
    int coilSteps = 36;
};

/// A point of the plasma's edge at `degrees` round its section (0 outboard at the midplane, 90
/// at the top), moved `offset` metres out along the edge's normal: (radius, height) from the
/// machine's centre.
Vec2 TokamakSectionPoint(const TokamakShape& shape, float degrees, float offset);

/// The machine without its plasma, centred on the origin at the midplane, axis y, down to the
/// feet of its coils at -TokamakFootDepth. Nothing is cut; cut it as the picture needs. The
/// anchors "central_solenoid" and "poloidal_coil" stand on those parts' faces toward -z.
Model Tokamak(const TokamakShape& shape);

/// The plasma alone, a glowing ring, to be left whole where the machine is cut.
Model TokamakPlasma(const TokamakShape& shape);

/// How far below the midplane the toroidal coils' feet and the solenoid's foot stand.
float TokamakFootDepth(const TokamakShape& shape);

/// The radius of the toroidal coils' outer face at the midplane.
float TokamakCoilOuterRadius(const TokamakShape& shape);

}  // namespace Modeller
