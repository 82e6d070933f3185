#pragma once

#include "engine/render/gltf/GltfError.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tinygltf {
class Model;
}

namespace tess {

/// The entry of a list that another part of the file refers to.
template <class Entry>
const Entry& gltfEntry(const std::vector<Entry>& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw GltfError(std::string("there is no ") + what + " " + std::to_string(index));
    return list[index];
}

/// Reads the elements of one accessor, whatever type they are stored as. It throws GltfError rather than read
/// outside a buffer, and must not outlive the model.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& model, int index);

    std::size_t size() const { return count_; }
    double number(std::size_t element, int component = 0) const;
    /// Components that the file lacks are those of (0, 0, 0, 1).
    glm::vec4 vector(std::size_t element) const;
    glm::mat4 matrix(std::size_t element) const;

private:
    const unsigned char* first_ = nullptr;
    std::size_t count_ = 0;
    std::size_t stride_ = 0;
    int type_ = 0;
    int components_ = 0;
    bool normalised_ = false;
};

} // namespace tess
