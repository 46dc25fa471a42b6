/*
 * Ties a GL name to the life of a C++ object: the constructor generates it and the destructor
 * deletes it, so both need a current context, and copying is barred because two owners would
 * delete one name twice.
 */
#pragma once

#include <GLES3/gl3.h>

namespace lk {

// Owns one GL name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_Name); }
    ~GlObject() { Delete(1, &m_Name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace lk
