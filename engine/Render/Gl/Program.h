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

/// Shaders, compiled and linked.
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
    GLuint _name = glCreateProgram();
};

}
