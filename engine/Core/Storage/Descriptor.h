#pragma once

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

/// An open file or folder of the operating system. Tests false when it could not be opened; `errno` then says why.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(Descriptor&& other) : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor other) {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (*this) close(_number);
    }

    int Number() const { return _number; }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number = -1;
};

}
