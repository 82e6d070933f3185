#pragma once

#include "bake/models/recipe/Recipe.h"

namespace tess {

/// A statement that makes a shape, with the circumstances it runs in.
struct ShapeCall {
    float number(std::string_view attribute, float fallback) const {
        const Formula* formula = statement.find(attribute);
        return formula != nullptr ? formula->evaluate(variables)[0] : fallback;
    }

    /// The value at a position, which the shape has made sure of.
    Numbers value(std::size_t index) const { return statement.values[index].evaluate(variables); }

    /// The tolerance in the shape's own units.
    float localTolerance() const {
        const glm::mat3 axes(transform);
        return tolerance / std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]), 1e-6f});
    }

    const Statement& statement;
    Variables& variables;
    glm::mat4 transform;
    /// How far, in the model's units, a surface may stray from the ideal one to save triangles.
    float tolerance;
};

} // namespace tess
