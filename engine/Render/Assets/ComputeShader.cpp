/*
 * Runs functions of a compute shader's source as kernels, on buffers that live in ordinary memory.
 * Importing only stores the text, FindKernel turns a name into an index, and the first Dispatch of
 * that index compiles it. Each dispatch uploads the buffers, runs, and copies the results back
 * before it returns.
 */
#include "engine/Render/Assets/ComputeShader.h"

#include "engine/App/Window.h"
#include "engine/Core/Log.h"
#include "engine/Render/Gl/GlName.h"
#include "engine/Render/Gl/Program.h"

#include <deque>

namespace Engine {

ENGINE_TYPE(ComputeShader, Asset);

namespace {

/// A buffer's bytes, on the device for one dispatch.
class BoundBuffer {
public:
    // If the program has no block of this name, the bytes stay empty and ReadBack leaves the
    // caller's memory alone.
    BoundBuffer(GLuint program, const std::string& block, std::span<std::byte> bytes) {
        const GLuint index = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, block.c_str());
        if (index == GL_INVALID_INDEX) return;
        constexpr GLenum Binding = GL_BUFFER_BINDING;
        GLint binding = 0;
        // The binding point is the one that the shader itself gives the block.
        glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, index, 1, &Binding, 1, nullptr, &binding);
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, _buffer);
        glBufferData(GL_SHADER_STORAGE_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_READ);
        _bytes = bytes;
    }

    void ReadBack() const {
        if (_bytes.empty()) return;
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, _buffer);
        // Mapping waits until the device is done with the buffer, so the dispatch has finished
        // once this returns.
        const void* result = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, std::ssize(_bytes), GL_MAP_READ_BIT);
        if (!result) throw std::runtime_error("The driver does not give back what a compute shader wrote");
        std::copy_n(static_cast<const std::byte*>(result), _bytes.size(), _bytes.begin());
        glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    }

private:
    GlBuffer _buffer;
    std::span<std::byte> _bytes;
};

// The program must be in use already. OpenGL ignores the location -1 of a name that the program
// does not have.
void SetUniform(GLuint program, const std::string& name, const ComputeShader::Value& value) {
    const GLint location = glGetUniformLocation(program, name.c_str());
    if (const int* whole = std::get_if<int>(&value)) glUniform1i(location, *whole);
    if (const float* number = std::get_if<float>(&value)) glUniform1f(location, *number);
    if (const Vec4* vector = std::get_if<Vec4>(&value)) glUniform4fv(location, 1, &vector->x);
}

}

// Shorter data overwrites the start and leaves the rest as it was.
void ComputeBuffer::Write(std::span<const std::byte> bytes) {
    if (bytes.size() > _bytes.size()) throw std::out_of_range("The data does not fit into the compute buffer");
    std::ranges::copy(bytes, _bytes.begin());
}

void ComputeBuffer::Read(std::span<std::byte> bytes) const {
    if (bytes.size() > _bytes.size()) throw std::out_of_range("The compute buffer does not hold that much");
    std::copy_n(_bytes.begin(), bytes.size(), bytes.begin());
}

void ComputeShader::Describe(TypeBuilder<ComputeShader>& type) {
    type.Attribute(FileImporter{".comp", [](Asset& asset, std::string bytes) {
                                    static_cast<ComputeShader&>(asset)._source = std::move(bytes);
                                }});
}

ComputeShader::ComputeShader() = default;
ComputeShader::~ComputeShader() = default;

// Kernels are only ever appended, so an index stays good. The text must match exactly: for 'Blur'
// the source needs 'void Blur()', with one space and empty brackets.
int ComputeShader::FindKernel(std::string_view kernelName) {
    const auto found = std::ranges::find(_kernels, kernelName, &Kernel::name);
    if (found != _kernels.end()) return static_cast<int>(found - _kernels.begin());
    if (_source.find(fmt::format("void {}()", kernelName)) == std::string::npos)
        throw std::invalid_argument(fmt::format("The shader '{}' has no 'void {}()'", DebugName(), kernelName));
    _kernels.push_back({std::string(kernelName)});
    return static_cast<int>(_kernels.size() - 1);
}

// False means that nothing ran, for want of a context or of a program that compiled. An index that
// FindKernel did not give makes at() throw.
bool ComputeShader::Dispatch(int kernel, glm::ivec3 groups) {
    const Program* program = Window::HasContext() ? Compiled(_kernels.at(kernel)) : nullptr;
    if (!program) return false;

    glUseProgram(*program);
    // A deque builds each buffer in place and never moves it as more are added.
    std::deque<BoundBuffer> buffers;
    for (const auto& [parameter, value] : _values) {
        const auto* buffer = std::get_if<Ref<ComputeBuffer>>(&value);
        if (!buffer)
            SetUniform(*program, parameter, value);
        else if (*buffer)
            buffers.emplace_back(*program, parameter, (*buffer)->_bytes);
    }
    glDispatchCompute(groups.x, groups.y, groups.z);
    // Makes the shader's writes visible to the mapping in ReadBack.
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
    for (const BoundBuffer& buffer : buffers) buffer.ReadBack();
    return true;
}

const Program* ComputeShader::Compiled(Kernel& kernel) const {
    // The flag is set before compiling, so a kernel that fails is not tried again at every
    // dispatch and stays null.
    if (std::exchange(kernel.wasCompiled, true)) return kernel.program.get();
    Guarded(this, [&] {
        // For 'Blur' this appends 'void main() { Blur(); }', so the source must not have a main of
        // its own.
        const Program::Stage stage{GL_COMPUTE_SHADER, fmt::format("{}\nvoid main() {{ {}(); }}", _source, kernel.name)};
        kernel.program = std::make_unique<Program>(std::initializer_list{stage});
    });
    return kernel.program.get();
}

}
