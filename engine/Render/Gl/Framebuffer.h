#pragma once

#include "engine/Render/Assets/Picture.h"
#include "engine/Render/Gl/GlName.h"

#include <glm/glm.hpp>

namespace Engine {

/// Colour and depth to draw into, other than the window's. It starts clear.
class Framebuffer {
public:
    /// With 0 samples, edges are not smoothed.
    Framebuffer(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _samples; }

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _multisampled : _plain); }
    /// Brings the texture up to date with what was drawn.
    void Resolve() const;
    GLuint ColorTexture() const { return _texture; }
    Picture Read() const;
    /// The colour that it is all of, when nothing has been drawn since it was cleared to that; or nothing.
    std::optional<Color> Blank() const { return _blank; }
    void SetBlank(std::optional<Color> color) { _blank = color; }

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format) const;

    glm::ivec2 _size;
    int _samples;
    GlTexture _texture;
    GlRenderbuffer _multisampledColor;
    GlRenderbuffer _depth;
    GlFramebuffer _plain;
    GlFramebuffer _multisampled;
    std::optional<Color> _blank = Color{0, 0, 0, 0};
};

/// Sets how the bound texture is read: between its pixels, and beyond its edges.
void SetSampling(bool repeats);

}
