#include "engine/assets/asset_store.h"

#include <stdexcept>

#include "engine/system/files.h"

namespace Engine {

std::shared_ptr<Asset> AssetStore::Get(std::type_index type, const std::string& path,
                                       Decoder decode) {
    const std::pair key{type, path};
    {
        const std::lock_guard lock(mutex);
        if (const auto found = assets.find(key); found != assets.end()) return found->second;
    }

    const auto file = PathInside(folder, path);
    std::error_code ignored;
    if (!file || !std::filesystem::is_regular_file(*file, ignored)) {
        throw std::runtime_error(path + ": not found");
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = decode(*file);
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    if (asset->name.empty()) asset->name = file->stem().string();

    // Another thread may have decoded it meanwhile; the first copy is the one that is kept.
    const std::lock_guard lock(mutex);
    return assets.try_emplace(key, std::move(asset)).first->second;
}

void AssetStore::FreeUnused() {
    const std::lock_guard lock(mutex);
    // Freeing one asset may free another that it held.
    while (std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

}  // namespace Engine
