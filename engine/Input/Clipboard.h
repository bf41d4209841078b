#pragma once

#include <string>

namespace Engine {

/// The system's clipboard while there is a window; without one, a text in memory that nobody else sees.
class Clipboard {
public:
    static std::string Get();
    static void Set(const std::string& text);
};

}
