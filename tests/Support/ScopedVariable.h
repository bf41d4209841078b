/*
 * Changes an environment variable and puts back its earlier state, even if it was unset.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {

/// Sets or removes an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        // Copied, because setenv may invalidate what getenv returned.
        if (const char* earlier = std::getenv(name)) _earlier = earlier;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_earlier); }

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    // Not copied, so the name must outlive this object.
    const char* _name;
    std::optional<std::string> _earlier;
};

}
