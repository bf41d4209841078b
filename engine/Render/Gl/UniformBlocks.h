#pragma once

#include "engine/Render/Gl/GlName.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Engine {

/// The values that one call's draws read, gathered and handed to the driver in a single buffer. Set one by one as a
/// program's own uniforms, Mesa's software renderer copies them for each draw into memory of its own, and takes a
/// megabyte more every three thousand draws or so.
class UniformBlocks {
public:
    /// Where a block lies in the buffer.
    struct Range {
        GLintptr offset = 0;
        GLsizeiptr size = 0;
    };

    /// Forgets the blocks of the last call, and keeps their memory.
    void Clear() { _bytes.clear(); }

    /// A block laid out as its program reads it.
    template <class Block> Range Add(const Block& block) {
        static_assert(std::is_standard_layout_v<Block>, "a block is copied to the driver byte for byte");
        const Range range{static_cast<GLintptr>(AlignedEnd()), sizeof(Block)};
        _bytes.resize(range.offset + range.size);
        std::memcpy(_bytes.data() + range.offset, &block, sizeof(Block));
        return range;
    }

    /// Hands the blocks added since `Clear` to the driver.
    void Upload();
    /// Has the programs' block at `binding` read that range of what was last uploaded.
    void Bind(GLuint binding, Range range) const;

private:
    /// Where the next block may start.
    size_t AlignedEnd();

    GlBuffer _buffer;
    std::vector<std::byte> _bytes;
    size_t _alignment = 0;
};

}
