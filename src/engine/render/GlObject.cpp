/*
 * Creates an OpenGL object when its name is first asked for, and deletes it with its owner. A name
 * of 0 means no object, so unused or moved-from owners make no OpenGL call when they go.
 */
#include "engine/render/GlObject.h"

#include <GLES3/gl3.h>

namespace tess {

GlObject::~GlObject() {
    if (name_ == 0)
        return;
    switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
    }
}

// The first call needs a current OpenGL context, and so does the destructor once an object exists.
unsigned GlObject::name() {
    if (name_ != 0)
        return name_;
    switch (kind_) {
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
    }
    return name_;
}

} // namespace tess
