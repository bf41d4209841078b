#pragma once

#include "engine/Content/Asset.h"

#include <span>
#include <variant>

namespace Engine {

class Program;

/// Elements of one size, packed without gaps, that a compute shader reads or writes.
class ComputeBuffer final : public Object {
public:
    /// Filled with zeros.
    ComputeBuffer(size_t count, size_t elementBytes) : _bytes(count * elementBytes) {}

    // Both throw `std::out_of_range` for more elements than the buffer holds.
    template <class T> void SetData(const std::vector<T>& elements) { Write(std::as_bytes(std::span(elements))); }
    template <class T> void GetData(std::vector<T>& elements) const {
        Read(std::as_writable_bytes(std::span(elements)));
    }

private:
    friend class ComputeShader;

    void Write(std::span<const std::byte> bytes);
    void Read(std::span<std::byte> bytes) const;

    std::vector<std::byte> _bytes;
};

/// A ".comp" file: GLSL ES 3.1 without a version line, whose kernels are its functions `void Name()`. A buffer is known
/// by the name of its block, which gives a binding.
class ComputeShader final : public Asset {
public:
    using Value = std::variant<int, float, Vec4, Ref<ComputeBuffer>>;

    static void Describe(TypeBuilder<ComputeShader>& type);

    ComputeShader();
    ~ComputeShader() override;

    /// Throws `std::invalid_argument` when there is no such function.
    int FindKernel(std::string_view kernelName);
    /// For every later dispatch. A name that a kernel does not use is ignored.
    void Set(std::string_view parameter, Value value) { _values[std::string(parameter)] = value; }
    /// Runs that many groups and waits until the buffers hold the result. Answers false, having done nothing, when
    /// there is no device, or when the kernel does not compile, which is logged once.
    bool Dispatch(int kernel, glm::ivec3 groups);

private:
    struct Kernel {
        std::string name;
        bool wasCompiled = false;
        std::unique_ptr<Program> program;
    };

    const Program* Compiled(Kernel& kernel) const;

    std::string _source;
    std::vector<Kernel> _kernels;
    OrderedMap<std::string, Value> _values;
};

}
