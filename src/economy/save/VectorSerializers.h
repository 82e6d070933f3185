#pragma once

#include "config/Record.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Vectors in a form that a record can hold. The archive itself keeps its poses as text.
namespace tess {

struct Vector2IntSerializer {
    int x = 0;
    int y = 0;

    void Fill(int newX, int newY) { *this = {newX, newY}; }
    void Fill(glm::ivec2 vector) { Fill(vector.x, vector.y); }
    glm::ivec2 V2Int() const { return {x, y}; }
    glm::vec2 V2() const { return V2Int(); }

    TESS_RECORD(Vector2IntSerializer, x, y)
};

struct Vector3Serializer {
    float x = 0;
    float y = 0;
    float z = 0;

    void Fill(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }
    void Fill(glm::vec3 vector) { Fill(vector.x, vector.y, vector.z); }
    glm::vec3 V3() const { return {x, y, z}; }

    TESS_RECORD(Vector3Serializer, x, y, z)
};

} // namespace tess
