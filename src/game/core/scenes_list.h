#pragma once

#include <array>
#include <string_view>

namespace Game::ScenesList {

/// The labels of the exhibits. The loader does not consult it: any label may be requested.
inline constexpr std::array<std::string_view, 45> Scenes{"biomas_biogas",
                                                         "pwr_npp",
                                                         "pwr_reactor",
                                                         "pwr_turbine_hall",
                                                         "pwr_fuel_assembly",
                                                         "pwr_generator",
                                                         "pwr_reactor_hall",
                                                         "pwr_steamgenerator",
                                                         "pwr_turbine",
                                                         "pwr_cooling_tower",
                                                         "bwr_npp",
                                                         "bwr_fuel_assembly",
                                                         "bwr_generator",
                                                         "bwr_reactor",
                                                         "bwr_turbine",
                                                         "geothermal_hdr",
                                                         "hydro_powerplant",
                                                         "hydro_francis",
                                                         "hydro_generator",
                                                         "hydro_kaplan",
                                                         "hydro_power_house",
                                                         "hydro_pumped_storage",
                                                         "marine_menu",
                                                         "marine_tidal_barrier",
                                                         "marine_wave_energy",
                                                         "marine_current_turbine",
                                                         "smallhydro_power_plant",
                                                         "smallhydro_banki",
                                                         "smr_hall",
                                                         "smr_reactor",
                                                         "solar_menu",
                                                         "solar_park",
                                                         "solar_photovoltaic",
                                                         "solar_tower",
                                                         "stellarator_reactor",
                                                         "sf_npp",
                                                         "sf_generator",
                                                         "sf_reactor",
                                                         "sf_reactor_core",
                                                         "sf_steam_generator",
                                                         "sf_subassemblies",
                                                         "sf_turbine",
                                                         "tokamak_building",
                                                         "tokamak_reactor",
                                                         "wind_turbine"};

}  // namespace Game::ScenesList
