/*
 * Maps each model's name to its kind and build function. Registration objects fill the table, and
 * Build runs the stored function anew at each call.
 */
#include "modeller/model/registry.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace Modeller {
namespace {

struct Entry {
    Kind kind;
    Model (*build)();
};

/// Filled only while the program starts, and read only after that, so it needs no lock.
std::map<std::string, Entry, std::less<>>& Entries() {
    // Made on first use, so it is ready for registrations from any source file, whatever order
    // they start in. The transparent std::less<> lets Build search with a string_view.
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

Registration::Registration(Kind kind, std::string_view name, Model (*build)()) {
    // Both kinds share one set of names, so a prop and a place cannot be called the same. A throw
    // from a static registration ends the program before main.
    if (!Entries().try_emplace(std::string{name}, Entry{kind, build}).second)
        throw std::logic_error{fmt::format("two models are called {}", name)};
}

std::vector<std::string> Names(Kind kind) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) {
        if (entry.kind == kind) names.push_back(name);
    }
    return names;
}

std::optional<Model> Build(std::string_view name) {
    const auto found = Entries().find(name);
    if (found == Entries().end()) return std::nullopt;
    return found->second.build();
}

}  // namespace Modeller
