#pragma once

#include <string>
#include <vector>

namespace Bench {

class MuseumRun;

/// The label of every scene that a visitor can stand in: the gallery, each exhibit of its tables
/// at full size, the workshop and the lab.
std::vector<std::string> EveryPlace();

/// Loads `label` as a visitor's request does, through the scene loader, and steps until the load
/// has ended. Throws if it fails or takes over half a minute.
void LoadAsAVisitor(MuseumRun& run, const std::string& label);

/// Mebibytes of the process's memory: resident now, and the most that it has held.
double ResidentMiB();
double PeakResidentMiB();

}  // namespace Bench
