#pragma once

#include <map>
#include <string>

#include "support/temporary_folder.h"

namespace Testing {

/// A small content folder with two exhibits on one table, "mill" and "forge", and a third label,
/// "dam", on another table without a folder, and a room, "hall". The mill's flag "wheel" is
/// synthesised; every other flag has recordings. The mill and the hall have models in their
/// folders, and the forge's is registered with the modeller.
class MuseumSources {
public:
    MuseumSources();

    const std::filesystem::path& Source() const { return source.Path(); }
    const std::filesystem::path& Out() const { return out.Path(); }

    /// Writes a source file, relative to the content folder.
    void Write(const std::string& name, std::string_view text) const { source.Write(name, text); }
    /// Replaces the one place where `from` stands in a source file.
    void Replace(const std::string& name, std::string_view from, std::string_view to) const;

    struct Result {
        bool succeeded = false;
        std::string log;
    };
    Result Cook(const std::string& only = {}) const;

    std::string Cooked(const std::string& address) const;
    /// Every cooked file's change stamp, by address.
    std::map<std::string, std::string> CookedStamps() const;

private:
    TemporaryFolder source;
    TemporaryFolder out;
    TemporaryFolder cache;
};

}  // namespace Testing
