#pragma once

#include <optional>

#include "modeller/model/model.h"

namespace Modeller {

enum class Kind { Place, Prop };

/// Enters a model under its name while the program starts. Use the macros below.
struct Registration {
    Registration(Kind kind, std::string_view name, Model (*build)());
};

/// The registered names, sorted.
std::vector<std::string> Names(Kind kind);

/// Builds a registered model of either kind; none for an unknown name. Safe on any thread.
std::optional<Model> Build(std::string_view name);

}  // namespace Modeller

#define ORVANTA_REGISTER(kind, name)                                                      \
    static ::Modeller::Model Build_##name();                                              \
    static const ::Modeller::Registration registration_##name{kind, #name, Build_##name}; \
    static ::Modeller::Model Build_##name()

/// Opens the function that builds an exhibit or a room: `ORVANTA_MODEL(wind_turbine) { ... }`.
#define ORVANTA_MODEL(name) ORVANTA_REGISTER(::Modeller::Kind::Place, name)
/// The same for a prop, which is cooked into props/NAME.glb.
#define ORVANTA_PROP(name) ORVANTA_REGISTER(::Modeller::Kind::Prop, name)
