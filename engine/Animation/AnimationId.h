#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The name of an animator's state or parameter, made quick to compare: `static constexpr AnimationId Pop{"Pop"};`.
class AnimationId {
public:
    /// Names nothing, as does an empty text.
    constexpr AnimationId() = default;
    constexpr AnimationId(std::string_view name) {
        for (char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3 + 1;
        name.copy(_name.data(), _name.size() - 1);
    }
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    constexpr AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}

    /// For the log; a very long name is cut short.
    std::string_view Name() const { return _name.data(); }
    constexpr explicit operator bool() const { return _hash != 0; }
    constexpr bool operator==(const AnimationId& other) const { return _hash == other._hash; }

private:
    uint64_t _hash = 0;
    std::array<char, 32> _name{};
};

}
