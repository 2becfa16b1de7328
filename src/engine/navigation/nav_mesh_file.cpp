/*
 * Writes and reads the baked format: a signature, a checksum of all that follows it, the tile
 * size, then each tile behind its length. `Read` takes the fields in the order in which `Write`
 * puts them, and parses nothing of the body until signature and checksum match.
 */
#include "engine/navigation/nav_mesh_file.h"

#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint32_t Signature = 0x314E564F;  // "OVN1"

/// 32-bit FNV-1a.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 2166136261u;
    for (const std::uint8_t byte : bytes) sum = (sum ^ byte) * 16777619u;
    return sum;
}

template <typename T>
void Put(NavMeshFile::Bytes& bytes, const T& value) {
    // Copies the value as it lies in memory, in the machine's byte order, so `T` must be a plain
    // type without pointers.
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

struct Reader {
    std::span<const std::uint8_t> rest;

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > rest.size()) throw std::runtime_error("the navigation mesh is cut short");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <typename T>
    T Take() {
        T value;
        // The bytes may not be aligned for `T`, so they are copied rather than cast.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
};

}  // namespace

NavMeshFile::Bytes NavMeshFile::Write() const {
    Bytes body;
    Put(body, tileSize);
    // No tile count is stored; `Read` goes on until the bytes run out.
    for (const Bytes& tile : tiles) {
        Put(body, static_cast<std::uint32_t>(tile.size()));
        body.insert(body.end(), tile.begin(), tile.end());
    }
    Bytes bytes;
    Put(bytes, Signature);
    Put(bytes, Checksum(body));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

NavMeshFile NavMeshFile::Read(std::span<const std::uint8_t> bytes) {
    Reader reader{bytes};
    if (reader.Take<std::uint32_t>() != Signature) {
        throw std::runtime_error("not a navigation mesh");
    }
    const auto checksum = reader.Take<std::uint32_t>();
    if (checksum != Checksum(reader.rest)) {
        throw std::runtime_error("the navigation mesh is damaged");
    }
    NavMeshFile file;
    file.tileSize = reader.Take<float>();
    while (!reader.rest.empty()) {
        // The inner call takes the length, the outer one that many bytes. Tiles of 100 and 60
        // bytes thus use up 4 + 100 + 4 + 60.
        const auto tile = reader.Take(reader.Take<std::uint32_t>());
        file.tiles.emplace_back(tile.begin(), tile.end());
    }
    return file;
}

}  // namespace Engine
