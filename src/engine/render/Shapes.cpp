/*
 * Builds the built-in meshes, nearly all through sheet(), which lays out a grid of vertices and
 * lets a callback bend it. quad() is a grid of one cell, cube() is six turned quads, and sphere()
 * and disc() wrap the grid around the y axis. named() picks one of them from a text.
 */
#include "engine/render/Shapes.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>

namespace tess::shapes {
namespace {

constexpr float kTurn = glm::two_pi<float>();

/// A grid bent into shape: `place` gives the position and normal for a texture coordinate.
template <class Place>
MeshData sheet(int columns, int rows, Place place) {
    MeshData mesh;
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            const glm::vec2 uv = glm::vec2(x, y) / glm::vec2(columns, rows);
            mesh.vertices.emplace_back(place(uv)).uv = uv;
            // The last column and row only close the cells before them.
            if (x == columns || y == rows)
                continue;
            // With 2 columns, cell (1, 1) has low 4 and high 7, which gives the triangles 4, 7, 8
            // and 4, 8, 5.
            const auto low = static_cast<std::uint32_t>(y * (columns + 1) + x);
            const std::uint32_t high = low + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return mesh;
}

// A unit vector in the xz plane: +x for 0 turns, +z for a quarter.
glm::vec3 around(float turns) {
    return {std::cos(turns * kTurn), 0, std::sin(turns * kTurn)};
}

} // namespace

MeshData quad() {
    return grid(1, 1);
}

MeshData cube() {
    MeshData mesh;
    const auto addFace = [&](float turns, glm::vec3 axis) {
        // The quad is first moved out by half a side, the way it faces, and then turned about the
        // cube's centre.
        mesh.append(quad(), glm::translate(glm::rotate(glm::mat4(1), turns * kTurn, axis), {0, 0, -0.5f}));
    };
    for (const float turns : {0.0f, 0.25f, 0.5f, 0.75f})
        addFace(turns, {0, 1, 0});
    for (const float turns : {0.25f, 0.75f})
        addFace(turns, {1, 0, 0});
    return mesh;
}

MeshData sphere() {
    return sheet(20, 10, [](glm::vec2 uv) {
        // Half a turn from pole to pole: z is the radius of the ring and -x its height. At uv.y =
        // 0.5 that is radius 1 and height 0, the equator.
        const glm::vec3 meridian = around(uv.y / 2);
        const glm::vec3 normal = around(uv.x) * meridian.z - glm::vec3(0, meridian.x, 0);
        return Vertex{.position = normal / 2.0f, .normal = normal};
    });
}

MeshData disc() {
    return sheet(10, 2, [](glm::vec2 uv) { return Vertex{.position = around(uv.x) * (1 - uv.y)}; });
}

MeshData grid(int columns, int rows, int copies) {
    MeshData mesh;
    for (int copy = 0; copy < copies; ++copy)
        mesh.append(sheet(columns, rows, [copy](glm::vec2 uv) {
            return Vertex{.position = {uv - 0.5f, copy}, .normal = {0, 0, -1}};
        }));
    return mesh;
}

std::optional<MeshData> named(const std::string& name) {
    if (name == "Quad")
        return quad();
    if (name == "Cube")
        return cube();
    if (name == "Sphere")
        return sphere();
    if (name == "Disc")
        return disc();
    int columns = 0;
    int rows = 0;
    int copies = 1;
    // Two numbers are enough, and then copies stays 1. The widths limit a grid to 999 x 999 cells
    // and 99 copies.
    if (std::sscanf(name.c_str(), "Grid:%3dx%3dx%2d", &columns, &rows, &copies) >= 2 && columns > 0 && rows > 0)
        return grid(columns, rows, copies);
    return std::nullopt;
}

} // namespace tess::shapes
