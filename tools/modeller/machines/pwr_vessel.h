#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A four-loop pressurised-water reactor's vessel with its internals: bottom head, shell with
/// its nozzle belt, flange, closure head held down by studs, the control-rod drives on the head,
/// the core barrel hung from the flange, the core of fuel assemblies between its support plates,
/// and the upper internals with the guide tubes. Metres.
struct PwrVesselShape {
    float innerRadius = 2.2f;
    float wall = 0.22f;
    float flangeHeight = 11;  ///< Of the vessel's flange face above the bottom head's outside.
    float nozzleHeight = 9;   ///< Of the nozzles' axis.
    float nozzleRadius = 0.55f;
    float boreRadius = 0.37f;
    int studs = 54;
    float assemblyPitch = 0.215f;
    float coreRadius = 1.7f;  ///< The assemblies whose centres lie within it make the core.
    float coreBottom = 3.3f;
    float fuelLength = 4.0f;
    float driveTop = 18.5f;  ///< Of the drives' housings.
};

/// The vessel standing on the origin, its axis along y, whole; cut it to look in. Outlet nozzles
/// point at yaw 45, 90, 225 and 270 degrees, inlet nozzles at 0, 135, 180 and 315, each with a
/// stub of its pipe and the water in it. The drive rods are the moving node "control_rods".
/// Anchors: "vessel", "closure_head", "studs", "control_rod_drives", "inlet_nozzle" and
/// "outlet_nozzle" on the outside; "core_barrel" and "core" on the faces that a cut of the front
/// right quarter opens.
Model PwrVessel(const PwrVesselShape& shape);

/// Where the fuel assemblies stand, in x and z from the axis.
std::vector<Vec2> PwrCoreLayout(const PwrVesselShape& shape);

}  // namespace Modeller
