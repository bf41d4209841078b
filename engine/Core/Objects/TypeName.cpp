/*
 * Turns compiler type names into readable ones, falling back to the raw name when demangling
 * fails.
 */
#include "engine/Core/Objects/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    constexpr std::string_view Anonymous = "(anonymous namespace)::";
    for (size_t at; (at = name.find(Anonymous)) != std::string::npos;) name.erase(at, Anonymous.size());
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name;
    for (char c : FullTypeName(type)) {
        // Each colon erases the qualifier collected since the last `<`, comma or space.
        // "Engine::Ref<Engine::Entity>" shrinks to "" at the first colons, grows to "Ref<Engine",
        // is cut to "Ref<" and ends as "Ref<Entity>".
        if (c == ':')
            name.erase(name.find_last_of("<, ") + 1);
        else
            name += c;
    }
    return name;
}

}
