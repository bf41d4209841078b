#include "engine/Render/Gl/Program.h"

namespace Engine {

namespace {

// Less precision would only make the software renderer convert back and forth.
constexpr const char* ShaderPreamble = "#version 310 es\nprecision highp float;\nprecision highp sampler2D;\n#line 1\n";

}

Program::Program(std::initializer_list<Stage> stages) {
    std::string errors;
    char text[1024] = "";
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.kind);
        const char* parts[] = {ShaderPreamble, stage.source.c_str()};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        errors += text;
        glAttachShader(_name, shader);
        glDeleteShader(shader);
    }

    GLint isLinked = GL_FALSE;
    glLinkProgram(_name);
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    glGetProgramInfoLog(_name, sizeof text, nullptr, text);
    glDeleteProgram(_name);
    throw ShaderError(errors + text);
}

}
