#pragma once

#include <string>

namespace Engine {

/// Something decoded from the content folder and shared through `std::shared_ptr`.
///
/// A kind of asset provides `static std::shared_ptr<T> Decode(const std::filesystem::path&)`. That
/// runs on any thread, touches neither the scene nor GL, and throws on bad input. An address is the
/// file's path in the content folder, unless the kind provides
/// `static std::string PathOf(const std::string& address)`.
class Asset {
public:
    virtual ~Asset() = default;

    /// The file's name without its extension, unless `Decode` gave it another.
    std::string name;
};

}  // namespace Engine
