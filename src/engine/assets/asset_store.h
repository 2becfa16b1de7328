#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

#include "engine/assets/asset.h"

namespace Engine {

/// Decodes assets and keeps one copy of each. Safe from any thread.
class AssetStore {
public:
    explicit AssetStore(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {}

    /// Blocks until it is decoded. Throws an error that names the file.
    template <typename T>
    std::shared_ptr<T> Get(const std::string& address) {
        const Decoder decode = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
            return T::Decode(file);
        };
        if constexpr (requires { T::PathOf(address); }) {
            return std::static_pointer_cast<T>(Get(typeid(T), T::PathOf(address), decode));
        } else {
            return std::static_pointer_cast<T>(Get(typeid(T), address, decode));
        }
    }

    /// Frees the assets that nothing else holds. Main thread only, so that is where they all end.
    void FreeUnused();

private:
    using Decoder = std::shared_ptr<Asset> (*)(const std::filesystem::path&);

    std::shared_ptr<Asset> Get(std::type_index type, const std::string& path, Decoder decode);

    std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> assets;
};

}  // namespace Engine
