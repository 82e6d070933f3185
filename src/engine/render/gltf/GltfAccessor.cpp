/*
 * Reads numbers out of a glTF buffer. The constructor follows the accessor to its view and its
 * buffer and checks the whole extent once. After that number() has only to check the element and
 * component asked for before it converts the stored type. vector() and matrix() go through
 * number(), so the same checks hold for them.
 */
#include "engine/render/gltf/GltfAccessor.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

namespace tess {
namespace {

template <class Stored>
double read(const unsigned char* element, int component, bool normalised) {
    Stored value{};
    // Copied rather than cast, since an element need not be aligned for its type.
    std::memcpy(&value, element + component * sizeof(Stored), sizeof(Stored));
    // Divides by the largest value of the type: a normalised byte of 255 reads as 1 and one of 51
    // as 0.2.
    return normalised ? static_cast<double>(value) / std::numeric_limits<Stored>::max() : value;
}

bool fits(std::size_t offset, std::size_t length, std::size_t room) {
    // Subtracts instead of adding, because offset + length could wrap round and seem to fit.
    return offset <= room && length <= room - offset;
}

} // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = gltfEntry(model.accessors, index, "accessor");
    const tinygltf::BufferView& view = gltfEntry(model.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& bytes = gltfEntry(model.buffers, view.buffer, "buffer").data;
    const int stride = accessor.ByteStride(view);
    if (accessor.sparse.isSparse || stride <= 0)
        throw GltfError("accessor " + std::to_string(index) + " has a layout that cannot be read");

    count_ = accessor.count;
    stride_ = stride;
    type_ = accessor.componentType;
    components_ = tinygltf::GetNumComponentsInType(accessor.type);
    normalised_ = accessor.normalized;
    const std::size_t elementSize = static_cast<std::size_t>(components_) * tinygltf::GetComponentSizeInBytes(type_);
    // The count is compared with the view's length first, to keep an absurd one out of the
    // product. The last element needs no padding after it: 3 elements of 12 bytes at a stride of
    // 16 take 2 * 16 + 12 = 44 bytes. An empty accessor takes none.
    if (!fits(view.byteOffset, view.byteLength, bytes.size()) || count_ > view.byteLength ||
        !fits(accessor.byteOffset, count_ == 0 ? 0 : (count_ - 1) * stride_ + elementSize, view.byteLength))
        throw GltfError("accessor " + std::to_string(index) + " reaches beyond its buffer");
    first_ = bytes.data() + view.byteOffset + accessor.byteOffset;
}

double GltfAccessor::number(std::size_t element, int component) const {
    if (element >= count_ || component >= components_)
        throw GltfError("an accessor is shorter than what it describes");
    const unsigned char* bytes = first_ + element * stride_;
    switch (type_) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return read<std::int8_t>(bytes, component, normalised_);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read<std::uint8_t>(bytes, component, normalised_);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return read<std::int16_t>(bytes, component, normalised_);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read<std::uint16_t>(bytes, component, normalised_);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read<std::uint32_t>(bytes, component, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        // NaN and infinity are refused here, so callers can compute with the result unchecked.
        if (const double value = read<float>(bytes, component, false); std::isfinite(value))
            return value;
        break;
    default: break;
    }
    throw GltfError("an accessor holds something that is not a number");
}

glm::vec4 GltfAccessor::vector(std::size_t element) const {
    glm::vec4 value(0, 0, 0, 1);
    for (int i = 0; i < std::min(components_, 4); ++i)
        value[i] = static_cast<float>(number(element, i));
    return value;
}

glm::mat4 GltfAccessor::matrix(std::size_t element) const {
    glm::mat4 value;
    // glTF stores matrices by columns, as glm does: numbers 12 to 14 become the translation in
    // column 3. An accessor with fewer than 16 components makes number() throw.
    for (int i = 0; i < 16; ++i)
        value[i / 4][i % 4] = static_cast<float>(number(element, i));
    return value;
}

} // namespace tess
