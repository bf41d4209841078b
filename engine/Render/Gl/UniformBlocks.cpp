#include "engine/Render/Gl/UniformBlocks.h"

#include <algorithm>

namespace Engine {

void UniformBlocks::Upload() {
    glBindBuffer(GL_UNIFORM_BUFFER, _buffer);
    // Storage of the same size would be written in place, which waits for the draws that read the last blocks.
    glBufferData(GL_UNIFORM_BUFFER, std::ssize(_bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, std::ssize(_bytes), _bytes.data());
}

void UniformBlocks::Bind(GLuint binding, Range range) const {
    glBindBufferRange(GL_UNIFORM_BUFFER, binding, _buffer, range.offset, range.size);
}

size_t UniformBlocks::AlignedEnd() {
    if (_alignment == 0) {
        GLint alignment = 0;
        glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
        _alignment = static_cast<size_t>(std::max(alignment, 1));
    }
    return (_bytes.size() + _alignment - 1) / _alignment * _alignment;
}

}
