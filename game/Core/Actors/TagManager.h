#pragma once

#include <string_view>

namespace Ostrand::Core {

/// The tags that content gives to entities.
struct TagManager {
    static constexpr std::string_view PlayerTag = "Cat";
    static constexpr std::string_view PoliceTag = "Police";
};

}
