#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gltf/GltfError.h"

namespace tess {

/// Makes a mesh from the bytes of a self-contained .glb or .gltf file, and throws GltfError if it cannot.
///
/// With a name it takes the mesh of that name, in its own space; without, the whole scene. Meshes and nodes named
/// "..._LOD1" make the distant level. There is a sub-mesh for each material, whose base colour tints the vertices, and
/// the attribute "_SURFACE" fills Vertex::surface. x is negated, which turns glTF's right-handed space into ours.
std::shared_ptr<Mesh> readGltf(std::string_view bytes, const std::string& meshName = {});

} // namespace tess
