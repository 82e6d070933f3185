#pragma once

#include <stdexcept>

namespace tess {

/// What is wrong with a glTF file.
class GltfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tess
