#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include <GLES3/gl31.h>

namespace Engine {

/// The driver refused a shader; the message is its own.
struct ShaderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Shaders, compiled and linked. A driver keeps what it needed to compile for as long as the context that compiled
/// lives, which for a software renderer is several MiB: so each program is compiled in a spare context that is let go
/// at once, and loaded from what the driver made of it, where the driver can.
class Program {
public:
    struct Stage {
        GLenum kind;
        std::string source; ///< Without a version line.
    };

    /// Throws `ShaderError`.
    Program(std::initializer_list<Stage> stages);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    operator GLuint() const { return _name; }

private:
    /// Answers false when that cannot be done, or failed; compiling here then says why.
    bool LoadCompiledAside(std::initializer_list<Stage> stages) const;

    GLuint _name = glCreateProgram();
};

}
