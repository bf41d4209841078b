/*
 * Wraps the name of a driver object so that it is made when first converted to GLuint and deleted
 * with its owner; the constructor itself calls no driver.
 */
#pragma once

#include <utility>

#include <GLES3/gl31.h>

namespace Engine {

/// Owns one of the driver's objects, which it makes at the first use of its name.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)> class GlName {
public:
    GlName() = default;
    // A copy would delete the same name twice.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() {
        // One that was never used has nothing to delete, so it makes no call here.
        if (_name) Delete(1, &_name);
    }

    operator GLuint() const {
        if (!_name) Make(1, &_name);
        return _name;
    }

private:
    mutable GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}
