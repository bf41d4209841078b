/*
 * Compiles and links shader stages into a program: first in a spare context, whose binary is
 * loaded into the real program, then, if that yields nothing, directly in the current context.
 * Both ways share CompileAndLink, and only the direct one passes on the driver's messages, in the
 * error it throws.
 */
#include "engine/Render/Gl/Program.h"

#include "engine/App/Window.h"

#include <vector>

namespace Engine {

namespace {

// Less precision would only make the software renderer convert back and forth.
constexpr const char* ShaderPreamble = "#version 310 es\nprecision highp float;\nprecision highp sampler2D;\n#line 1\n";

/// Answers whether it linked, and adds what the driver said to `errors`.
bool CompileAndLink(GLuint program, std::initializer_list<Program::Stage> stages, std::string& errors) {
    char text[1024] = "";
    for (const Program::Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.kind);
        const char* parts[] = {ShaderPreamble, stage.source.c_str()};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        errors += text;
        glAttachShader(program, shader);
        // This only marks it: an attached shader lives on until its program lets go of it.
        glDeleteShader(shader);
    }

    GLint isLinked = GL_FALSE;
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return true;
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    errors += text;
    return false;
}

}

Program::Program(std::initializer_list<Stage> stages) {
    if (LoadCompiledAside(stages)) return;
    std::string errors;
    if (CompileAndLink(_name, stages, errors)) return;
    // A constructor that throws never reaches the destructor, so the name is freed here.
    glDeleteProgram(_name);
    throw ShaderError(errors);
}

bool Program::LoadCompiledAside(std::initializer_list<Stage> stages) const {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) return false;

    GLenum format = 0;
    std::vector<std::byte> binary;
    const bool hasRun = Window::InSpareContext([&] {
        const GLuint program = glCreateProgram();
        // The hint counts from the next link on, so it comes before CompileAndLink.
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        if (std::string errors; CompileAndLink(program, stages, errors)) {
            GLint length = 0;
            glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
            binary.resize(length);
            glGetProgramBinary(program, length, nullptr, &format, binary.data());
        }
        glDeleteProgram(program);
    });
    // The binary is also empty when the sources did not compile; those messages are dropped, and
    // the constructor gets them again by compiling here.
    if (!hasRun || binary.empty()) return false;

    GLint isLinked = GL_FALSE;
    glProgramBinary(_name, format, binary.data(), static_cast<GLsizei>(binary.size()));
    // A driver may refuse a binary, which shows as a failed link.
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    return isLinked;
}

}
