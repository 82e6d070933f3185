#pragma once

#include <utility>

namespace tess {

/// Owns one OpenGL object, or none. A copy starts with none, so that its owner makes its own at the next draw.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject& other) : kind_(other.kind_) {}
    GlObject(GlObject&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject();

    bool exists() const { return name_ != 0; }
    /// The object's name; the first call makes the object.
    unsigned name();

private:
    Kind kind_;
    unsigned name_ = 0;
};

} // namespace tess
