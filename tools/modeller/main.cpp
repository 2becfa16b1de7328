/*
 * Looks a model up by name and writes it to a file, or prints the known names one to a line. Wrong
 * arguments and unknown names return 2, a caught exception 1 and success 0.
 */
#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

#include "modeller/model/registry.h"
#include "modeller/process/glb.h"

// orvanta-model NAME OUT.glb writes a registered model; orvanta-model --list names them all.
int main(int argc, char** argv) {
    const std::span<char*> arguments{argv, static_cast<std::size_t>(argc)};
    if (argc == 2 && std::string_view{arguments[1]} == "--list") {
        for (const Modeller::Kind kind : {Modeller::Kind::Place, Modeller::Kind::Prop}) {
            for (const std::string& name : Modeller::Names(kind)) std::puts(name.c_str());
        }
        return 0;
    }
    // A single argument other than --list ends here too.
    if (argc != 3) {
        std::fputs("usage: orvanta-model NAME OUT.glb | --list\n", stderr);
        return 2;
    }
    // Covers both building and writing, so that a standard exception from either becomes a message
    // and an exit code.
    try {
        const std::optional<Modeller::Model> model = Modeller::Build(arguments[1]);
        if (!model) {
            std::fprintf(stderr, "no model is called %s; --list names them\n", arguments[1]);
            return 2;
        }
        Modeller::WriteGlb(*model, arguments[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
