/*
 * Pairs a texture that can be sampled with, when samples are asked for, a multisampled buffer that
 * is drawn into instead. Drawing goes to whichever framebuffer Bind picks; Resolve then merges the
 * samples into the texture, and Read resolves before it copies the pixels out.
 */
#include "engine/Render/Gl/Framebuffer.h"

namespace Engine {

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(false);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

    // Bind picks the framebuffer by the sample count, so the depth buffer and the clear below land
    // on the one that is drawn into.
    Bind();
    if (samples > 0) Attach(GL_COLOR_ATTACHMENT0, _multisampledColor, GL_RGBA8);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::Resolve() const {
    if (_samples == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Framebuffer::Read() const {
    Resolve();
    Picture picture(_size.x, _size.y);
    // Resolve leaves the multisampled framebuffer bound for reading, and glReadPixels fails on one
    // of those.
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Framebuffer::Attach(GLenum attachment, GLuint buffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void SetSampling(bool repeats) {
    // The repeating filter reads from mipmap levels, so such a texture needs them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}
