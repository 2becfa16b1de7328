/*
 * Reads glTF accessors into plain lists of vectors or indices. ReadVectors and ReadIndices each
 * pass Read a blank element and a way to store one component; Read makes the list and has Visit
 * pick the stored type, and VisitAs walks the bytes that ViewBytes has checked. Offsets, counts
 * and strides come from the file, so they are tested before a byte is read, and bad ones end in a
 * runtime_error.
 */
#include <cstring>

#include "engine/render/gltf/reading.h"

namespace Engine::Gltf {
namespace {

/// Elements at equal steps in a buffer view.
struct Layout {
    int view = -1;
    std::size_t offset = 0;
    std::size_t count = 0;
    int componentType = 0;
    std::size_t components = 1;
};

/// Calls `take(element, component, value)` with every value, as the type it is stored in.
template <typename Stored, typename Take>
void VisitAs(const tinygltf::Model& file, const Layout& layout, Take take) {
    const std::span<const std::uint8_t> bytes = ViewBytes(file, layout.view);
    const std::size_t size = layout.components * sizeof(Stored);
    // A stride of 0 in the file means that elements are packed without gaps.
    const std::size_t declaredStride = file.bufferViews[layout.view].byteStride;
    const std::size_t stride = declaredStride != 0 ? declaredStride : size;
    // An empty accessor leaves here, since count - 1 below would wrap round.
    if (layout.count == 0) return;
    // Each subtraction relies on the test before it, so nothing wraps, and the last element needs
    // its size but not a whole stride. With 100 bytes, offset 4, size 12 and stride 16, (100 - 4 -
    // 12) / 16 is 5, so six elements fit, the last ending at byte 96.
    if (layout.offset > bytes.size() || size > bytes.size() - layout.offset ||
        layout.count - 1 > (bytes.size() - layout.offset - size) / stride)
        throw std::runtime_error{"an accessor reaches beyond its buffer view"};

    for (std::size_t element = 0; element < layout.count; ++element) {
        for (std::size_t component = 0; component < layout.components; ++component) {
            Stored value;
            // Copied, because the bytes may not be aligned for Stored.
            std::memcpy(&value, &bytes[layout.offset + element * stride + component * sizeof value],
                        sizeof value);
            take(element, component, value);
        }
    }
}

template <typename Take>
void Visit(const tinygltf::Model& file, const Layout& layout, Take take) {
    switch (layout.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return VisitAs<std::int8_t>(file, layout, take);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return VisitAs<std::uint8_t>(file, layout, take);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return VisitAs<std::int16_t>(file, layout, take);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return VisitAs<std::uint16_t>(file, layout, take);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return VisitAs<std::uint32_t>(file, layout, take);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return VisitAs<float>(file, layout, take);
    default: throw std::runtime_error{"an accessor has an unknown component type"};
    }
}

template <typename Stored>
std::uint32_t AsIndex(Stored value) {
    // Visit compiles its callback for all six types, so the signed and float cases must build and
    // can only be refused at run time.
    if constexpr (std::is_unsigned_v<Stored>) return value;
    throw std::runtime_error{"indices are not unsigned integers"};
}

/// Fills a list from the accessor's buffer view, then from its sparse replacements.
template <typename Element, typename Store>
std::vector<Element> Read(const tinygltf::Model& file, const tinygltf::Accessor& accessor,
                          Element blank, Store store) {
    const int components = tinygltf::GetNumComponentsInType(static_cast<unsigned>(accessor.type));
    // Checked before the list is allocated, so a huge count costs no memory. A 3 by 3 matrix, with
    // 9 components, is refused too.
    if (components < 1 || components > 4 || accessor.count > MostElements)
        throw std::runtime_error{"an accessor has an unusable type or length"};

    // Elements that no buffer view or replacement fills stay blank, as do components the type
    // lacks: a three-part colour keeps alpha 1.
    std::vector<Element> elements(accessor.count, blank);
    Layout layout{accessor.bufferView, accessor.byteOffset, accessor.count, accessor.componentType,
                  static_cast<std::size_t>(components)};
    if (accessor.bufferView != -1) {
        Visit(file, layout, [&](std::size_t at, std::size_t part, auto value) {
            store(elements[at], part, value);
        });
    }
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        // The replacements share the accessor's component type and width but have their own view.
        layout.view = sparse.values.bufferView;
        layout.offset = static_cast<std::size_t>(sparse.values.byteOffset);
        layout.count = static_cast<std::size_t>(sparse.count);
        std::vector<std::uint32_t> places;
        Visit(file,
              {sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset),
               layout.count, sparse.indices.componentType},
              [&](std::size_t, std::size_t, auto value) { places.push_back(AsIndex(value)); });
        Visit(file, layout, [&](std::size_t at, std::size_t part, auto value) {
            // places[at] exists, as both walks use the same count; where it points still comes
            // from the file.
            if (places[at] >= elements.size())
                throw std::runtime_error{"a sparse accessor replaces an element that is not there"};
            store(elements[places[at]], part, value);
        });
    }
    return elements;
}

}  // namespace

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int viewIndex) {
    const tinygltf::BufferView& view = Entry(file.bufferViews, viewIndex, "buffer view");
    const std::span<const std::uint8_t> buffer = Entry(file.buffers, view.buffer, "buffer").data;
    // Written as a subtraction, because offset plus length could overflow.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        throw std::runtime_error{"a buffer view reaches beyond its buffer"};
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessorIndex) {
    const tinygltf::Accessor& accessor = Entry(file.accessors, accessorIndex, "accessor");
    return Read(file, accessor, Vec4{0, 0, 0, 1},
                [&]<typename Stored>(Vec4& vector, std::size_t part, Stored stored) {
                    auto value = static_cast<float>(stored);
                    // An unsigned byte of 51 becomes 51 / 255 = 0.2 when normalized and stays 51
                    // when not.
                    if (std::is_integral_v<Stored> && accessor.normalized)
                        value /= static_cast<float>(std::numeric_limits<Stored>::max());
                    if (!std::isfinite(value)) throw std::runtime_error{"a number is not finite"};
                    vector[static_cast<int>(part)] = value;
                });
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    return Read(file, Entry(file.accessors, accessor, "accessor"), std::uint32_t{0},
                [](std::uint32_t& index, std::size_t, auto stored) { index = AsIndex(stored); });
}

}  // namespace Engine::Gltf
